import { renderCard, renderComparison, renderShortlist } from "./card-view.js";
import { showErrors } from "./fields.js";
import { store, stored } from "./storage.js";

const byId = (id) => document.getElementById(id);
const kShortlistKey = "ladovir.shortlist";

// "2027-08-12" as typed: "12.08.2027".
const typedDate = (iso) => iso.split("-").reverse().join(".");

// The dates the couple has in mind: any date's card, from the field or a day of the year; the
// shortlist, kept on this device and compared side by side; and the link that carries the
// couple, the year and the shortlist after its "#", which no request ever sends.
export function datesInMind(core, texts, couple) {
  const input = byId("check-input");
  const card = byId("card");
  const comparison = byId("comparison");
  let shortlist = JSON.parse(stored(kShortlistKey) ?? "[]");
  let shown = null;
  let comparing = false;
  const birthDates = () => couple() ?? { bride: "", groom: "" };
  const cardsOf = (dates) => core.cards(birthDates().bride, birthDates().groom, dates);

  function showCard(typed) {
    const answer = cardsOf([typed]);
    if (!showErrors(answer.errors, { date: input }, texts.page.error)) return;
    shown = answer.days[0].typed;
    const listed = shortlist.includes(shown);
    renderCard(card, answer.days[0], texts, listed);
    // The core is asked for the shortlist's cards at once, up to its most.
    card.querySelector(".shortlist-toggle").disabled = !listed && shortlist.length >= texts.mostCards;
  }
  function refresh() {
    const cards = shortlist.length > 0 ? (cardsOf(shortlist).days ?? []) : [];
    cards.sort((a, b) => a.date.localeCompare(b.date));
    shortlist = cards.map((day) => day.typed);
    store(kShortlistKey, shortlist.length > 0 ? JSON.stringify(shortlist) : null);
    renderShortlist(byId("shortlist"), byId("shortlist-empty"), cards);
    byId("compare").disabled = cards.length === 0;
    renderComparison(comparison, comparing ? cards : [], texts);
    if (shown) showCard(shown);
  }
  function toggle(typed) {
    shortlist = shortlist.includes(typed) ? shortlist.filter((date) => date !== typed) : [...shortlist, typed];
    refresh();
  }
  function share() {
    const given = couple();
    const fields = new URLSearchParams();
    if (given) {
      fields.set("bride", given.bride);
      fields.set("groom", given.groom);
      if (given.year) fields.set("year", given.year);
    }
    if (shortlist.length > 0) fields.set("list", shortlist.join(","));
    const link = `${location.href.split("#")[0]}#${fields}`;
    const note = byId("share-note");
    const say = (words) => {
      note.textContent = `${words} ${link}`;
    };
    (navigator.clipboard?.writeText(link) ?? Promise.reject(new Error("no clipboard"))).then(
      () => say(texts.page.shortlist.copied),
      () => say(texts.page.shortlist.notCopied),
    );
  }

  byId("check-form").addEventListener("submit", (event) => {
    event.preventDefault();
    showCard(input.value.trim());
  });
  card.addEventListener("click", (event) => {
    const button = event.target.closest(".shortlist-toggle");
    if (button) toggle(button.dataset.date);
  });
  byId("shortlist").addEventListener("click", (event) => {
    const button = event.target.closest(".shortlist-date");
    if (button) showCard(button.dataset.date);
  });
  byId("compare").addEventListener("click", () => {
    comparing = true;
    refresh();
  });
  byId("share").addEventListener("click", share);
  refresh();
  return {
    // A new couple: their part of every card.
    coupleChanged: refresh,
    // A day of the year picked: its card.
    showDay: (iso) => showCard(typedDate(iso)),
    // The shortlist a link brings.
    takeShortlist(dates) {
      shortlist = dates.filter((date) => !cardsOf([date]).errors);
      refresh();
    },
  };
}

// What a shared link carries after its "#", or nothing.
export function linkedAnswer() {
  const fields = new URLSearchParams(location.hash.slice(1));
  if (!fields.has("bride") && !fields.has("list")) return null;
  return {
    bride: fields.get("bride") ?? "",
    groom: fields.get("groom") ?? "",
    year: fields.get("year"),
    list: (fields.get("list") ?? "").split(",").filter(Boolean),
  };
}
