import { renderCard, renderComparison, renderShortlist } from "./card-view.js";
import { busyUntil, element, guarded, listen, onSend, partsOf } from "./dom.js";
import { showErrors } from "./fields.js";
import { changeStored, listOf, onStoredChange, readStored, storedList } from "./storage.js";

const kShortlistKey = "ladovir.shortlist";
// The most of a link's fragment that is read: the longest shortlist with its couple, year and
// place, and room to spare. A link made longer is cut, and says so.
const kLongestFragment = 2048;

// "2027-08-12" as typed: "12.08.2027".
const typedDate = (iso) => iso.split("-").reverse().join(".");

// The dates the couple has in mind: any date's card, from the field or a day of the year; the
// shortlist, kept on this device and compared side by side; and the link that carries the
// couple, the year, the place and the shortlist after its "#", which no request ever sends.
// The kept list changes only by the couple's own press, read anew and written back each time,
// so that another tab's dates stay; a link's dates are its own list until they are added.
// `root` is their section; `shortlistShown` hears of the kept list's cards each time it is read.
export function datesInMind(root, core, texts, couple, place, shortlistShown) {
  const parts = partsOf(root, {
    form: "#check-form",
    input: "#check-input",
    card: "#card",
    comparison: "#comparison",
    linked: "#linked",
    linkedCut: "#linked-cut",
    linkedDates: "#linked-dates",
    addLinked: "#add-linked",
    notAdded: "#linked-not-added",
    shortlist: "#shortlist",
    empty: "#shortlist-empty",
    notKept: "#shortlist-not-kept",
    compare: "#compare",
    share: "#share",
    shareNote: "#share-note",
  });
  const { input, card, comparison } = parts;
  let shortlist = [];
  let linked = [];
  // The list as the couple made it where the device would not keep it.
  let unkept = null;
  let shown = null;
  // The day of the year the card was picked from, to which it offers the way back: on a wide
  // screen the card stands beside that day's month, over the year.
  let picked = null;
  const wide = matchMedia("(min-width: 64rem)");
  let comparing = false;
  const birthDates = () => couple() ?? { bride: "", groom: "" };
  const cardsOf = (dates) => core.cards(birthDates().bride, birthDates().groom, dates);

  // The cards of the dates the core reads, in date order, each date once however it was
  // written ("7.7.2027", "07.07.2027") and at most as many as the core is asked for at once: a
  // date it cannot read is left out, the rest kept.
  function readable(dates) {
    const unique = [...new Set(dates)].slice(0, texts.mostCards);
    let answer = unique.length > 0 ? cardsOf(unique) : { days: [] };
    if (answer.errors) {
      const good = unique.filter((date) => !cardsOf([date]).errors);
      answer = good.length > 0 ? cardsOf(good) : { days: [] };
    }
    const days = (answer.days ?? []).sort((a, b) => a.date.localeCompare(b.date));
    return days.filter((day, i) => i === 0 || day.date !== days[i - 1].date);
  }
  // The kept list as last read (or as made here, where nothing could be stored), unread.
  let keptText = null;
  const kept = () => unkept ?? listOf(keptText);
  // The kept list changed by `change`, given its dates as read, in one step with every other
  // tab's changes, then drawn.
  async function changeList(change) {
    let dates = [];
    const saved = await changeStored(kShortlistKey, (text) => {
      dates = change(readable(unkept ?? listOf(text)).map((day) => day.typed));
      keptText = dates.length > 0 ? JSON.stringify(dates) : null;
      return keptText;
    });
    unkept = saved ? null : dates;
    parts.notKept.hidden = unkept === null;
    draw();
  }

  // Work with cards, done once the core has the places they need; the card says it is busy
  // until then.
  const placed =
    (work) =>
    (...values) =>
      busyUntil(
        card,
        core.when("places", () => work(...values)),
      );
  function drawCard(typed) {
    const answer = cardsOf([typed]);
    if (!showErrors(answer.errors, { date: input }, texts.page.error)) return;
    shown = answer.days[0].typed;
    const listed = shortlist.includes(shown);
    // Drawn anew under the couple's press of «В список», the card keeps the focus there.
    const pressed =
      document.activeElement?.classList.contains("shortlist-toggle") && card.contains(document.activeElement);
    renderCard(card, answer.days[0], texts, listed, [answer.place.law, answer.movesNote].filter(Boolean).join(" "));
    // The core is asked for the shortlist's cards at once, up to its most. A past date has no
    // button unless it is on the list, to be taken off.
    const toggle = card.querySelector(".shortlist-toggle");
    if (toggle) toggle.disabled = !listed && shortlist.length >= texts.mostCards;
    if (pressed) toggle?.focus();
    if (picked && typedDate(picked) !== shown) picked = null;
    if (picked) card.append(element("button", { type: "button", className: "back-to-day" }, texts.page.card.back));
    placeCard();
  }
  // The card beside its day's month where the screen is wide enough, on the side with room;
  // otherwise in its place above the year.
  const pickedDay = () => (picked ? document.querySelector(`td.day[data-date="${picked}"]`) : null);
  function placeCard() {
    const month = pickedDay()?.closest(".month");
    const beside = Boolean(month) && wide.matches;
    card.classList.toggle("beside", beside);
    if (!beside) {
      card.style.removeProperty("left");
      card.style.removeProperty("top");
      return;
    }
    const around = month.getBoundingClientRect();
    const width = card.getBoundingClientRect().width;
    const gap = 8;
    const right = around.right + gap;
    const left = right + width <= document.documentElement.clientWidth ? right : Math.max(0, around.left - gap - width);
    card.style.left = `${left + scrollX}px`;
    card.style.top = `${around.top + scrollY}px`;
  }
  // Back to the day the card was picked from, in view and with the focus.
  function backToDay() {
    const day = pickedDay();
    day?.scrollIntoView({ block: "nearest" });
    day?.focus({ preventScroll: true });
  }
  const showCard = placed((typed) => {
    picked = null;
    drawCard(typed);
  });
  function draw() {
    const cards = readable(kept());
    shortlist = cards.map((day) => day.typed);
    renderShortlist(parts.shortlist, parts.empty, cards);
    shortlistShown(cards);
    parts.compare.disabled = cards.length === 0;
    renderComparison(comparison, comparing ? cards : [], texts);
    const linkedCards = readable(linked);
    renderShortlist(parts.linkedDates, null, linkedCards);
    // A link that was cut says so, though none of its dates could be read.
    parts.linked.hidden = linkedCards.length === 0 && parts.linkedCut.hidden;
    parts.addLinked.hidden = linkedCards.length === 0;
    if (shown) drawCard(shown);
  }
  // The kept list read anew, as another tab may have changed it, then shown.
  async function reread() {
    // Not said to be empty while the list is read.
    if (storedList(kShortlistKey).length > 0) parts.empty.hidden = true;
    keptText = await readStored(kShortlistKey);
    return refresh();
  }
  // The lists and the card anew: at once where there is no card to make. A kept list is not
  // said to be empty while its cards are on their way.
  function refresh() {
    const keeping = kept().length > 0;
    if (!keeping && linked.length === 0 && !shown) return draw();
    if (keeping) parts.empty.hidden = true;
    return placed(draw)();
  }
  const toggle = placed((typed) =>
    changeList((current) => (current.includes(typed) ? current.filter((date) => date !== typed) : [...current, typed])),
  );
  // The link's dates that the list has room for; those it has none for stay beside it, and
  // the page says why.
  const addLinked = placed(() => {
    let left = [];
    return changeList((current) => {
      const fresh = readable(linked)
        .map((day) => day.typed)
        .filter((date) => !current.includes(date));
      const room = Math.max(0, texts.mostCards - current.length);
      left = fresh.slice(room);
      return readable([...current, ...fresh.slice(0, room)]).map((day) => day.typed);
    }).then(() => {
      linked = left;
      parts.notAdded.hidden = left.length === 0;
      draw();
    });
  });
  function share() {
    const given = couple();
    // A link carries the couple's answer: before it there is nothing to send.
    if (!given) {
      parts.shareNote.textContent = texts.page.shortlist.calculateFirst;
      return undefined;
    }
    const fields = new URLSearchParams();
    fields.set("bride", given.bride);
    fields.set("groom", given.groom);
    if (given.year) fields.set("year", given.year);
    if (given.find) fields.set("find", given.find);
    if (place()) fields.set("place", place());
    if (shortlist.length > 0) fields.set("list", shortlist.join(","));
    const link = `${location.href.split("#")[0]}#${fields}`;
    const note = parts.shareNote;
    const say = (words) => {
      note.textContent = `${words} ${link}`;
    };
    (navigator.clipboard?.writeText(link) ?? Promise.reject(new Error("no clipboard"))).then(
      () => say(texts.page.shortlist.copied),
      () => say(texts.page.shortlist.notCopied),
    );
  }

  onSend(parts.form, () => showCard(input.value));
  listen(card, "click", (event) => {
    if (event.target.closest(".back-to-day")) return backToDay();
    const button = event.target.closest(".shortlist-toggle");
    return button ? toggle(button.dataset.date) : undefined;
  });
  listen(document, "keydown", (event) =>
    event.key === "Escape" && card.classList.contains("beside") ? backToDay() : undefined,
  );
  listen(window, "resize", placeCard);
  // A card over the year closes as the couple turns elsewhere, by a press or the focus, leaving
  // the days it covered to be picked.
  const closeOutside = (event) => {
    if (!card.classList.contains("beside") || card.contains(event.target)) return;
    picked = null;
    shown = null;
    card.replaceChildren();
    placeCard();
  };
  listen(document, "pointerdown", closeOutside);
  listen(document, "focusin", closeOutside);
  for (const list of [parts.shortlist, parts.linkedDates]) {
    listen(list, "click", (event) => {
      const button = event.target.closest(".shortlist-date");
      return button ? showCard(button.dataset.date) : undefined;
    });
  }
  listen(parts.compare, "click", () => {
    comparing = true;
    return refresh();
  });
  listen(parts.addLinked, "click", addLinked);
  listen(parts.share, "click", share);
  onStoredChange(kShortlistKey, reread);
  return {
    // The kept list shown, at once or once the core has what its cards need.
    started: reread(),
    // A new couple: their part of every card.
    coupleChanged: guarded(refresh),
    // A day of the year picked: its card, in view and with the focus, wherever the year
    // left the screen (on a phone the card stands screens above the month), and a way back
    // to the day.
    showDay: guarded(
      placed((iso) => {
        picked = iso;
        drawCard(typedDate(iso));
        const heading = card.querySelector("h3");
        heading?.focus({ preventScroll: true });
        heading?.scrollIntoView({ block: "nearest" });
      }),
    ),
    // A year drawn anew: the card moves beside its day's month, or back above the year.
    yearDrawn: placeCard,
    // The shortlist a link brings, beside the kept one; `cut` when the link held more.
    showLinked(dates, cut) {
      linked = dates;
      parts.linkedCut.hidden = !cut;
      parts.notAdded.hidden = true;
      return refresh();
    },
  };
}

// What a shared link carries after its "#", or nothing: read to a bounded length and at most
// `most` dates, and whether it held more.
export function linkedAnswer(most) {
  const fragment = location.hash.slice(1);
  const fields = new URLSearchParams(fragment.slice(0, kLongestFragment));
  if (!fields.has("bride") && !fields.has("list")) return null;
  const list = (fields.get("list") ?? "").split(",").filter(Boolean);
  return {
    bride: fields.get("bride") ?? "",
    groom: fields.get("groom") ?? "",
    year: fields.get("year"),
    place: fields.get("place"),
    find: fields.get("find"),
    list: list.slice(0, most),
    cut: fragment.length > kLongestFragment || list.length > most,
  };
}
