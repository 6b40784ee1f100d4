import { renderAnswer, renderIntro } from "./answer-view.js";
import { calendarText, download } from "./calendar-file.js";
import { loadCore } from "./core.js";
import { showError, showErrors } from "./fields.js";
import { FIRST_YEAR, LAST_YEAR, renderLegend, renderYear } from "./year-view.js";

const byId = (id) => document.getElementById(id);

async function start() {
  const core = await loadCore();
  const texts = core.texts();
  const fields = { bride: byId("bride"), groom: byId("groom") };
  const yearInput = byId("year-input");
  const region = byId("answer");
  let couple = null;
  let shownYear = null;

  byId("help-link").href = texts.links.help;
  byId("site-link").href = texts.links.site;
  byId("mail-link").href = texts.links.mail;
  renderIntro(region, texts);
  renderLegend(texts);

  // The couple's years worked out so far: the one shown and those either side of it, which
  // are worked out while the page is idle, so that moving to one only redraws it.
  let years = new Map();
  const idle = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));
  function yearAnswer(yearText) {
    if (!years.has(yearText)) years.set(yearText, core.answer(couple.bride, couple.groom, yearText));
    return years.get(yearText);
  }
  function prepareNeighbours(year) {
    const near = [year - 1, year, year + 1].filter((y) => y >= FIRST_YEAR && y <= LAST_YEAR).map(String);
    years = new Map([...years].filter(([key]) => near.includes(key)));
    const forCouple = couple;
    for (const key of near) idle(() => forCouple === couple && yearAnswer(key));
  }

  // A year of the couple of the last answer; a wrong year keeps what is shown.
  function showYear(yearText) {
    const answer = yearAnswer(yearText);
    if (!showErrors(answer.errors, { year: yearInput })) return;
    shownYear = answer;
    yearInput.value = String(answer.year);
    renderYear(answer, texts);
    byId("year").hidden = false;
    prepareNeighbours(answer.year);
  }

  byId("couple").addEventListener("submit", (event) => {
    event.preventDefault();
    const typed = { bride: fields.bride.value.trim(), groom: fields.groom.value.trim() };
    const answer = core.answer(typed.bride, typed.groom);
    if (!showErrors(answer.errors, fields)) return;
    couple = typed;
    years = new Map();
    showError(yearInput, null);
    renderAnswer(region, answer);
    showYear(String(answer.firstYear));
  });
  byId("year-form").addEventListener("submit", (event) => {
    event.preventDefault();
    showYear(yearInput.value.trim());
  });
  byId("previous-year").addEventListener("click", () => showYear(String(shownYear.year - 1)));
  byId("next-year").addEventListener("click", () => showYear(String(shownYear.year + 1)));
  byId("download").addEventListener("click", () =>
    download(`ladovir-${shownYear.year}.ics`, calendarText(shownYear, texts)));
  byId("print").addEventListener("click", () => window.print());
  byId("calculate").disabled = false;
  document.documentElement.dataset.ready = "true";
}

start();
if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  navigator.serviceWorker.register("sw.js");
}
