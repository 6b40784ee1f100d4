// The page in Debian's Chromium: its answers against the program's --json, its year, the
// calendar file, print, accessibility, phones and desktops, offline, and where it connects.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import {
  axePath,
  calculate,
  calendarEvents,
  choosePlace,
  launch,
  linkShown,
  openPage,
  shortlistToggled,
  programAnswer,
  run,
  runProgram,
  serveSite,
  site,
  today,
  top,
  yearDrawn,
} from "./harness.mjs";

const COUPLES = [
  ["one line", "19.09.1981", "16.01.1982"],
  ["five lines across the year end", "05.03.1990", "28.03.1988"],
  ["February of a leap year", "05.11.1990", "06.11.1991"],
];
// Years of standard time: before it, the browser's zone data and the system's may part on the
// local mean time by seconds.
const YEARS = ["2028", "1961", "9999"];

let browser;
let server;
const work = mkdtempSync(join(tmpdir(), "ladovir-page-"));

before(async () => {
  browser = await launch();
  server = await serveSite();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// What the finder says of a search, as the program's --find --json has it: what it found, and
// once, the moves not counted in the years of the days found.
function foundSummary(answer) {
  return [`${answer.found.text}.`, answer.movesNote].filter(Boolean).join(" ");
}

async function shownAnswer(page) {
  return page.evaluate(() => ({
    heading: document.querySelector("#answer-heading")?.textContent,
    lines: [...document.querySelectorAll(".lines > li")].map((line) => ({
      text: line.querySelector(".line-text").textContent,
      dates: [...line.querySelectorAll(".line-dates li")].map((day) => day.textContent),
    })),
    working: [...document.querySelectorAll(".working .line")].map((line) => line.textContent).join("\n"),
  }));
}

async function shownYear(page) {
  return page.evaluate(() => ({
    title: document.querySelector("#year-title").textContent,
    captions: [...document.querySelectorAll(".month caption")].map((caption) => caption.textContent),
    firstDays: [...document.querySelectorAll(".month tbody tr:first-child")].map((week) =>
      [...week.children].findIndex((cell) => cell.classList.contains("day")),
    ),
    days: [...document.querySelectorAll(".month td.day")].map((cell) => ({
      label: cell.title,
      red: cell.classList.contains("red"),
      favourable: cell.classList.contains("favourable"),
      church: cell.classList.contains("church"),
      phase: cell.querySelector(".phase")?.textContent ?? null,
    })),
    listHeading: document.querySelector("#list-heading").textContent,
    list: [...document.querySelectorAll("#list li")].map((row) => row.textContent),
  }));
}

function expectedAnswer(json) {
  return {
    heading: json.heading,
    lines: json.lines.map((line) => ({
      text: line.text,
      dates: line.dates.map((day) => (day.soon ? `${day.churchText} — ${day.soon}` : day.churchText)),
    })),
    working: json.working,
  };
}

function expectedYear(json) {
  return {
    title: json.title,
    captions: json.calendar.map((month) => month.name),
    firstDays: json.calendar.map((month) => month.blanks),
    days: json.calendar
      .flatMap((month) => month.days)
      .map((day) => ({
        label: day.calendarText,
        red: day.red,
        favourable: day.favourable,
        church: day.favourable && day.church.wedding,
        phase: day.moon.symbol,
      })),
    listHeading: json.listHeading,
    list: json.list,
  };
}

// An error the page logs that `says` tells: the browser hands over what a page logs a little
// after the page goes on.
function loggedError(page, says) {
  return page.waitForEvent("console", {
    predicate: (message) => message.type() === "error" && says(message.text()),
    timeout: 10_000,
  });
}

async function showYear(page, year) {
  await page.fill("#year-input", year);
  await page.click("#year-form button[type=submit]");
  await yearDrawn(page);
}

describe("the answer", () => {
  test("lines, dates, working and year equal the program's --json", async () => {
    const { context, page, problems } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    for (const [name, bride, groom] of COUPLES) {
      await calculate(page, bride, groom);
      const json = programAnswer(["--bride", bride, "--groom", groom]);
      assert.deepEqual(await shownAnswer(page), expectedAnswer(json), name);
      const first = programAnswer(["--bride", bride, "--groom", groom, "--year", String(json.firstYear)]);
      assert.deepEqual(await shownYear(page), expectedYear(first), `${name}, first year`);
      for (const year of YEARS) {
        await showYear(page, year);
        const chosen = programAnswer(["--bride", bride, "--groom", groom, "--year", year]);
        assert.deepEqual(await shownYear(page), expectedYear(chosen), `${name}, ${year}`);
        assert.deepEqual(await shownAnswer(page), expectedAnswer(json), `${name}: the lines stay`);
      }
    }
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a press the moment the button is enabled is answered, and the parts started after it follow", async () => {
    const { context, page, problems } = await openPage(browser);
    // Pressed from within the page as soon as it can be, before the page's next task.
    await context.addInitScript(() =>
      new MutationObserver((_, observer) => {
        const button = document.getElementById("calculate");
        if (button?.disabled !== false) return;
        observer.disconnect();
        document.documentElement.dataset.pressedBeforeReady = String(!document.documentElement.dataset.ready);
        document.getElementById("bride").value = "19.09.1981";
        document.getElementById("groom").value = "16.01.1982";
        button.click();
      }).observe(document, { attributes: true, childList: true, subtree: true }),
    );
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-ready]");
    await yearDrawn(page);
    assert.equal(await page.getAttribute("html", "data-pressed-before-ready"), "true");
    const json = programAnswer(["--bride", "19.09.1981", "--groom", "16.01.1982"]);
    assert.deepEqual(await shownAnswer(page), expectedAnswer(json));
    assert.equal(await page.textContent("#year-title"), `Календарь на ${json.firstYear} год`);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("the introduction until the first calculation, then the answer announced", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-ready]");
    assert.equal(await page.title(), "Ладовир");
    assert.equal(await page.getAttribute("html", "lang"), "ru");
    assert.match(await page.textContent("#intro"), /^Астрологи уверяют:/);
    assert.equal(await page.isHidden("#year"), true);
    // The sample dates show how a date is written, and are not the couple's.
    for (const [field, sample] of [
      ["#bride", "19.09.1981"],
      ["#groom", "16.01.1982"],
    ]) {
      assert.equal(await page.inputValue(field), "", field);
      assert.equal(await page.getAttribute(field, "placeholder"), sample, field);
    }
    assert.equal(await page.isHidden("#forget-couple"), true);
    assert.equal(await page.getAttribute("#answer", "aria-live"), "polite");
    // By keyboard alone: Enter in a field calculates.
    await page.fill("#bride", "05.03.1990");
    await page.fill("#groom", "28.03.1988");
    await page.keyboard.press("Enter");
    assert.equal(await page.textContent("#answer-heading"), "Благоприятные для свадьбы дни:");
    assert.equal(await page.locator("#intro").count(), 0);
    await page.click(".working summary");
    assert.match(await page.textContent(".working"), /Невеста, 05\.03\.1990: /);
    await context.close();
  });

  test("the couple's dates stay on the device after a reload, with their answer, until forgotten", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "05.03.1990", "28.03.1988");
    const answer = await shownAnswer(page);
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    await yearDrawn(page);
    assert.deepEqual([await page.inputValue("#bride"), await page.inputValue("#groom")], ["05.03.1990", "28.03.1988"]);
    assert.deepEqual(await shownAnswer(page), answer);
    // Forgotten: the fields empty, the answer and the year gone, and nothing back on reload.
    await page.click("#forget-couple");
    assert.deepEqual([await page.inputValue("#bride"), await page.inputValue("#groom")], ["", ""]);
    assert.deepEqual((await shownAnswer(page)).lines, []);
    assert.equal(await page.isHidden("#year"), true);
    assert.equal(await page.isHidden("#forget-couple"), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), "bride");
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.deepEqual([await page.inputValue("#bride"), await page.inputValue("#groom")], ["", ""]);
    assert.match(await page.textContent("#intro"), /^Астрологи уверяют:/);
    // A link's couple is shown, and keeps nothing: the visit after it is empty again.
    const linked = await context.newPage();
    await linked.goto(`${server.origin}/#bride=19.09.1981&groom=16.01.1982`);
    await linkShown(linked);
    assert.equal(await linked.textContent(".line-text"), "июль - 3 и 28");
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.deepEqual([await page.inputValue("#bride"), await page.inputValue("#groom")], ["", ""]);
    await context.close();
  });

  test("a wrong date is named beside its field and takes the last answer away; a wrong year keeps it", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    const cases = [
      ["#bride", "", "Введите дату рождения невесты."],
      ["#bride", "31.02.1990", "Дата указана неверно: такой даты нет."],
      ["#bride", "07.03.95", "Дата указана неверно: год — четырьмя цифрами, например 1995."],
      ["#groom", "16.01.10000", "Дата указана неверно: год должен быть от 1 до 9999."],
      ["#groom", "01.01.9999", "Дата рождения не может быть в будущем."],
      ["#groom", "январь", "Дата указана неверно: это не дата."],
    ];
    for (const [field, value, message] of cases) {
      await calculate(page, "19.09.1981", "16.01.1982");
      await page.fill(field, value);
      await page.click("#calculate");
      const error = `${field}-error`;
      assert.ok((await page.textContent(error)).includes(message), `${value}: ${await page.textContent(error)}`);
      assert.equal(await page.getAttribute(field, "aria-invalid"), "true");
      assert.ok((await page.getAttribute(field, "aria-describedby")).includes(error.slice(1)));
      assert.equal(await page.evaluate(() => document.activeElement.id), field.slice(1));
      assert.deepEqual((await shownAnswer(page)).lines, [], value);
      assert.equal(await page.isHidden("#year"), true, value);
    }
    // A date changed after the answer takes it away, typed as a person types.
    await calculate(page, "19.09.1981", "16.01.1982");
    await page.click("#bride", { clickCount: 3 });
    await page.keyboard.type("07.03.1995");
    assert.deepEqual((await shownAnswer(page)).lines, []);
    assert.equal(await page.isHidden("#year"), true);
    await calculate(page, "19.09.1981", "16.01.1982");
    const before = { answer: await shownAnswer(page), year: await shownYear(page) };
    for (const [year, message] of [
      ["0", "Год указан неверно: год — четырьмя цифрами, например 1995."],
      ["27", "Год указан неверно: год — четырьмя цифрами, например 1995."],
      ["10000", "Год указан неверно: год должен быть от 1 до 9999."],
      ["2027.5", "Год указан неверно: нужен год в виде ГГГГ, целое число от 1 до 9999."],
      ["", "Год указан неверно: нужен год в виде ГГГГ, целое число от 1 до 9999."],
    ]) {
      await showYear(page, year);
      assert.ok((await page.textContent("#year-input-error")).includes(message), year);
      assert.deepEqual({ answer: await shownAnswer(page), year: await shownYear(page) }, before, year);
    }
    await page.fill("#bride", "19.09.1981");
    await page.fill("#groom", "16.01.1982");
    await page.click("#calculate");
    assert.equal(await page.isHidden("#bride-error"), true);
    assert.equal(await page.getAttribute("#bride", "aria-invalid"), null);
    await context.close();
  });
});

describe("the place", () => {
  test("the Moon rises and sets where the program says, in the browser's zone", async () => {
    // The browser names Kolkata's and Kyiv's zones by their old names, Asia/Calcutta and
    // Europe/Kiev: the same zones still. A page without Temporal asks Intl for its zone.
    const zones = ["Asia/Novosibirsk", "Asia/Kamchatka", "UTC", "Asia/Kolkata", "Europe/Kyiv"];
    const cases = [...zones.map((zone) => [zone, true]), ["Asia/Kolkata", false], ["Asia/Kamchatka", false]];
    for (const [zone, temporal] of cases) {
      const { context, page } = await openPage(browser, { timezoneId: zone });
      if (!temporal) await context.addInitScript(() => delete globalThis.Temporal);
      await page.goto(`${server.origin}/`);
      await calculate(page, "05.03.1990", "28.03.1988");
      await showYear(page, "2027");
      const json = programAnswer(["--bride", "05.03.1990", "--groom", "28.03.1988", "--year", "2027"], zone);
      assert.deepEqual(await shownYear(page), expectedYear(json), zone);
      assert.equal(await page.textContent("#place-note"), json.place.note, zone);
      await context.close();
    }
  });

  test("a city chosen from the suggestions moves the Moon there and is kept on the device", async () => {
    const couple = ["--bride", "05.03.1990", "--groom", "28.03.1988", "--year", "2027"];
    const novosibirsk = "Новосибирск, Новосибирская область, Россия";
    const { context, page } = await openPage(browser, { timezoneId: "Europe/Moscow" });
    const showsYearAt = async (place) => {
      const json = programAnswer([...couple, ...(place ? ["--place", place] : [])], "Europe/Moscow");
      assert.deepEqual(await shownYear(page), expectedYear(json), place);
      assert.equal(await page.textContent("#place-note"), json.place.note, place);
    };
    await page.goto(`${server.origin}/`);
    await calculate(page, "05.03.1990", "28.03.1988");
    await showYear(page, "2027");
    await page.click("#place-input");
    await page.keyboard.type("новосиб");
    // The suggestions, once the city list is here.
    const offered = async () => {
      await page.waitForSelector("#place-suggestions option", { state: "attached" });
      return page.$$eval("#place-suggestions option", (options) => options.map((o) => o.value));
    };
    assert.equal((await offered())[0], novosibirsk);
    await choosePlace(page, novosibirsk);
    await showsYearAt("Новосибирск");

    await page.reload();
    assert.equal(await page.inputValue("#place-input"), novosibirsk);
    await calculate(page, "05.03.1990", "28.03.1988");
    await showYear(page, "2027");
    await showsYearAt("Новосибирск");

    await choosePlace(page, "");
    await showsYearAt(null);
    await page.reload();
    assert.equal(await page.inputValue("#place-input"), "");
    await context.close();
  });

  test("at a chosen city, the Moon of the years 1 and 9999 is the program's", async () => {
    const { context, page } = await openPage(browser, { timezoneId: "Europe/Moscow" });
    await page.goto(`${server.origin}/`);
    await calculate(page, "05.03.1990", "28.03.1988");
    await choosePlace(page, "Новосибирск");
    for (const year of ["0001", "9999"]) {
      await showYear(page, year);
      const json = programAnswer(
        ["--bride", "05.03.1990", "--groom", "28.03.1988", "--year", year, "--place", "Новосибирск"],
        "Europe/Moscow",
      );
      assert.deepEqual(await shownYear(page), expectedYear(json), year);
    }
    await context.close();
  });

  test("a name that finds no one city is said beside the field, and the field shows the place in force", async () => {
    const { context, page } = await openPage(browser, { timezoneId: "Europe/Moscow" });
    await page.goto(`${server.origin}/`);
    await calculate(page, "05.03.1990", "28.03.1988");
    const note = await page.textContent("#place-note");
    for (const [typed, message, offered] of [
      [
        "Березовский",
        "Введено «Березовский». Городов с этим названием несколько: выберите свой из списка. Место осталось прежним.",
        ["Берёзовский, Кемеровская область, Россия", "Берёзовский, Свердловская область, Россия"],
      ],
      [
        "Новосибирк",
        "Введено «Новосибирк». Такого города в списке нет. Похожие: Новосибирск, Новосибирская область, Россия. Место осталось прежним.",
        ["Новосибирск, Новосибирская область, Россия"],
      ],
      ["Ааааааааа", "Введено «Ааааааааа». Такого города в списке нет. Место осталось прежним.", []],
    ]) {
      await choosePlace(page, typed);
      assert.equal(await page.textContent("#place-input-error"), `Ошибка: ${message}`, typed);
      assert.equal(await page.getAttribute("#place-input", "aria-invalid"), "true", typed);
      assert.equal(await page.inputValue("#place-input"), "", typed);
      assert.deepEqual(
        await page.$$eval("#place-suggestions option", (options) => options.map((o) => o.value)),
        offered,
        typed,
      );
      assert.equal(await page.textContent("#place-note"), note, typed);
    }
    // A name far more people mean than its namesakes is taken, and they are named.
    await choosePlace(page, "Киров");
    assert.equal(await page.inputValue("#place-input"), "Киров, Кировская область, Россия");
    assert.equal(
      await page.textContent("#place-input-note"),
      "С тем же названием в списке есть и Киров, Калужская область, Россия: чтобы выбрать его, укажите область через запятую.",
    );
    assert.equal(await page.isHidden("#place-input-error"), true);
    await context.close();
  });
});

describe("the dates in mind", () => {
  const couple = ["--bride", "19.09.1981", "--groom", "16.01.1982"];
  // Once the card is no longer busy: one asked for before the page has the zones waits for them.
  const shownCard = async (page) => {
    await page.waitForSelector("#card:not([aria-busy])", { state: "attached" });
    return page.evaluate(() => ({
      heading: document.querySelector("#card h3")?.textContent,
      facts: [...document.querySelectorAll("#card dt")].map((name) => [name.textContent, name.nextSibling.textContent]),
    }));
  };
  const expectedCard = (json) => ({
    heading: `Дата: ${json.days[0].typed}`,
    facts: json.days[0].facts.map((fact) => [fact.name, fact.text]),
  });

  test("a date's card, from the field or a day of the year by click or key, is the program's --date", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-ready]");
    // Without a couple first, then with one.
    await page.fill("#check-input", "12.08.2027");
    await page.click("#check-form button[type=submit]");
    assert.deepEqual(await shownCard(page), expectedCard(programAnswer(["--date", "12.08.2027"])));
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.deepEqual(await shownCard(page), expectedCard(programAnswer([...couple, "--date", "12.08.2027"])));
    await page.click('td.day[data-date="2027-07-03"]');
    assert.deepEqual(await shownCard(page), expectedCard(programAnswer([...couple, "--date", "03.07.2027"])));
    for (const [key, from, date] of [
      ["Enter", "2027-07-03", "04.07.2027"],
      ["Space", "2027-07-04", "05.07.2027"],
    ]) {
      // The card takes the focus; back on the day it was picked from, the keys walk on.
      await page.focus(`td.day[data-date="${from}"]`);
      await page.keyboard.press("ArrowRight");
      await page.keyboard.press(key);
      assert.deepEqual(await shownCard(page), expectedCard(programAnswer([...couple, "--date", date])), key);
      assert.equal(await page.evaluate(() => document.activeElement === document.querySelector("#card h3")), true);
    }
    await page.fill("#check-input", "31.02.2027");
    await page.click("#check-form button[type=submit]");
    assert.match(await page.textContent("#check-input-error"), /^Ошибка: Дата указана неверно/);
    assert.equal(await page.getAttribute("#check-input", "aria-invalid"), "true");
    await context.close();
  });

  test("a card tells the place's days off: a region's own in Kazan, and none of Russia's in a zone abroad", async () => {
    const kazan = await openPage(browser, { timezoneId: "Europe/Moscow" });
    await kazan.page.goto(`${server.origin}/`);
    // The place is chosen beside the year, which a calculation shows.
    await calculate(kazan.page, "19.09.1981", "16.01.1982");
    await choosePlace(kazan.page, "Казань");
    for (const date of ["06.06.2025", "30.08.2027", "16.05.2027"]) {
      await kazan.page.fill("#check-input", date);
      await kazan.page.click("#check-form button[type=submit]");
      const expected = expectedCard(programAnswer([...couple, "--date", date, "--place", "Казань"], "Europe/Moscow"));
      assert.deepEqual(await shownCard(kazan.page), expected, date);
      assert.match(expected.facts.find(([name]) => name === "Для гостей")[1], /выходной в Татарстане/, date);
      // A date already past is offered for no list.
      assert.equal(await kazan.page.locator("#card .shortlist-toggle").count(), date === "06.06.2025" ? 0 : 1, date);
    }
    await kazan.context.close();
    for (const zone of ["Europe/Minsk", "Asia/Almaty", "America/New_York"]) {
      const { context, page } = await openPage(browser, { timezoneId: zone });
      await page.goto(`${server.origin}/`);
      await page.waitForSelector("html[data-ready]");
      await page.fill("#check-input", "08.03.2027");
      await page.click("#check-form button[type=submit]");
      const json = programAnswer(["--date", "08.03.2027"], zone);
      assert.deepEqual(await shownCard(page), expectedCard(json), zone);
      const names = json.days[0].facts.map((fact) => fact.name);
      assert.ok(!names.includes("Для гостей") && !names.includes("ЗАГС"), zone);
      assert.equal(await page.textContent("#card .law-note"), json.place.law, zone);
      assert.match(json.place.law, /^Место свадьбы — не в России/);
      await calculate(page, "19.09.1981", "16.01.1982");
      await showYear(page, "2027");
      assert.match(await page.textContent("#not-shown"), /Место свадьбы — не в России/, zone);
      assert.equal(await page.locator("#months td.day.red").count(), 0, zone);
      await context.close();
    }
  });

  // On a phone the card stands screens above the month; on a wide screen, beside the month,
  // clear of the screen's edges. Either way «к календарю» or Escape leads back to the day.
  test("a day picked far down the year shows its card in view: beside its month on a wide screen", async () => {
    for (const [width, date, back] of [
      [360, "2027-12-15", "click"],
      [1280, "2027-12-15", "Escape"],
      [1280, "2027-07-03", "click"],
      [1280, "2027-05-10", "Escape"],
    ]) {
      const { context, page } = await openPage(browser, { width });
      await page.goto(`${server.origin}/`);
      await calculate(page, "19.09.1981", "16.01.1982");
      await page.click(`td.day[data-date="${date}"]`);
      const shown = await page.evaluate((date) => {
        const card = document.querySelector("#card").getBoundingClientRect();
        const heading = document.querySelector("#card h3").getBoundingClientRect();
        const month = document.querySelector(`td.day[data-date="${date}"]`).closest(".month").getBoundingClientRect();
        const apart = Math.max(card.left - month.right, month.left - card.right);
        return {
          inView: heading.top >= -1 && heading.bottom <= innerHeight + 1,
          focused: document.activeElement === document.querySelector("#card h3"),
          beside: apart >= 0 && apart <= 16 && Math.abs(card.top - month.top) <= 1,
          withinScreen: card.left >= 0 && card.right <= document.documentElement.clientWidth,
        };
      }, date);
      assert.deepEqual(
        shown,
        { inView: true, focused: true, beside: width > 1000, withinScreen: true },
        `${width} ${date}`,
      );
      if (back === "click") await page.click("#card .back-to-day");
      else await page.keyboard.press("Escape");
      const returned = await page.evaluate(() => {
        const day = document.activeElement;
        const box = day.getBoundingClientRect();
        return { date: day.dataset.date, inView: box.top >= -1 && box.bottom <= window.innerHeight + 1 };
      });
      assert.deepEqual(returned, { date, inView: true }, `${width} ${date}`);
      // A card asked for by its date stands above the year again.
      await page.fill("#check-input", "01.08.2027");
      await page.press("#check-input", "Enter");
      await page.waitForSelector("#card:not([aria-busy])", { state: "attached" });
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector("#card")).position), "static");
      await context.close();
    }
  });

  test("cards of days a place's clocks skipped or repeated hold only times of day, as the program's", async () => {
    // The page offers Russia's cities; elsewhere the place is the browser's zone's principal city.
    for (const [zone, dates] of [
      ["Pacific/Apia", ["29.12.2011", "30.12.2011", "31.12.2011"]],
      ["America/St_Johns", ["27.10.1990", "28.10.1990", "29.10.1990"]],
    ]) {
      const { context, page, problems } = await openPage(browser, { timezoneId: zone });
      await page.goto(`${server.origin}/`);
      await calculate(page, "19.09.1981", "16.01.1982");
      for (const date of dates) {
        await page.fill("#check-input", date);
        await page.click("#check-form button[type=submit]");
        await page.waitForSelector("#card:not([aria-busy]) h3", { state: "attached" });
        const text = await page.textContent("#card");
        for (const [time] of text.matchAll(/\d+:\d+/g)) assert.match(time, /^([01]\d|2[0-3]):[0-5]\d$/, text);
        const program = programAnswer(["--bride", "19.09.1981", "--groom", "16.01.1982", "--date", date], zone);
        for (const fact of program.days[0].facts.filter((fact) => /Луна|Солнце/.test(fact.name)))
          assert.ok(text.includes(fact.text), `${zone} ${date}: ${fact.text}\n${text}`);
        if (date === "30.12.2011") assert.match(text, /по местному времени не было/);
      }
      assert.deepEqual(problems, []);
      await context.close();
    }
  });

  test("the shortlist stays on the device after a reload and is compared side by side", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    for (const date of ["2027-08-12", "2027-07-03", "2027-07-04"]) {
      await page.click(`td.day[data-date="${date}"]`);
      await shortlistToggled(page);
      // The card drawn anew keeps the focus on the button pressed.
      assert.equal(await page.evaluate(() => document.activeElement.className), "shortlist-toggle", date);
      // The card over the year closes, to show the days it covered.
      if (date !== "2027-07-04") await page.keyboard.press("Escape");
    }
    await shortlistToggled(page); // 4 July off again
    await page.reload();
    await calculate(page, "19.09.1981", "16.01.1982");
    const listed = await page.$$eval("#shortlist button", (buttons) => buttons.map((b) => b.dataset.date));
    assert.deepEqual(listed, ["03.07.2027", "12.08.2027"]);
    await page.click("#compare");
    const table = await page.evaluate(() => ({
      columns: [...document.querySelectorAll("#comparison thead th")].map((th) => th.textContent),
      rows: [...document.querySelectorAll("#comparison tbody tr")].map((tr) =>
        [...tr.children].map((cell) => cell.textContent),
      ),
    }));
    const json = programAnswer([...couple, "--date", "03.07.2027", "--date", "12.08.2027"]);
    assert.deepEqual(table.columns, ["03.07.2027", "12.08.2027"]);
    assert.deepEqual(
      table.rows,
      json.days[0].facts.map((fact, row) => [fact.name, ...json.days.map((day) => day.facts[row].text)]),
    );
    await context.close();
  });

  test("the shortlist's days are marked in the year and listed beside it, each showing its card, as another tab keeps them", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    for (const date of ["2027-07-28", "2027-07-04"]) {
      await page.click(`td.day[data-date="${date}"]`);
      await shortlistToggled(page);
    }
    await page.fill("#check-input", "10.01.2028");
    await page.click("#check-form button[type=submit]");
    await shortlistToggled(page);
    const shown = () =>
      page.evaluate(() => ({
        marked: [...document.querySelectorAll("td.day.kept")].map((cell) => {
          const ear = getComputedStyle(cell, "::before");
          return [cell.dataset.date, cell.title, ear.borderLeftColor, ear.borderLeftWidth !== "0px"];
        }),
        listed: document.querySelector("#shortlist-in-year").hidden
          ? null
          : [...document.querySelectorAll("#shortlist-in-year-list button")].map((button) => button.textContent),
      }));
    const mark = await page.evaluate(() =>
      getComputedStyle(document.querySelector(".sample.favourable")).getPropertyValue("border-left-color"),
    );
    const year = Object.fromEntries(
      programAnswer([...couple, "--year", "2027"])
        .calendar.flatMap((month) => month.days)
        .map((day) => [day.date, day.calendarText]),
    );
    assert.deepEqual(await shown(), {
      marked: [
        ["2027-07-04", `В моём списке. ${year["2027-07-04"]}`, mark, true],
        ["2027-07-28", `В моём списке. ${year["2027-07-28"]}`, mark, true],
      ],
      listed: ["4 июля 2027 г., воскресенье", "28 июля 2027 г., среда"],
    });
    assert.equal(await page.getAttribute('td.day[data-date="2027-07-05"]', "title"), year["2027-07-05"]);
    await page.click("#shortlist-in-year-list button >> nth=0");
    assert.equal(await page.textContent("#card h3"), "Дата: 04.07.2027");
    await page.click("#next-year");
    await yearDrawn(page);
    assert.deepEqual((await shown()).listed, ["10 января 2028 г., понедельник"]);
    await page.click("#next-year");
    await yearDrawn(page);
    assert.deepEqual(await shown(), { marked: [], listed: null });
    // Another tab keeps a day of the year shown here.
    const other = await context.newPage();
    await other.goto(`${server.origin}/`);
    await calculate(other, "19.09.1981", "16.01.1982");
    await showYear(other, "2029");
    await other.click('td.day[data-date="2029-03-01"]');
    await shortlistToggled(other);
    await page.waitForSelector('td.day.kept[data-date="2029-03-01"]');
    assert.deepEqual((await shown()).listed, ["1 марта 2029 г., четверг"]);
    await context.close();
  });

  test("a shared link opens the same answer at the same place in a fresh browser, and its fragment is never sent", async () => {
    const { context, page } = await openPage(browser, { permissions: ["clipboard-read", "clipboard-write"] });
    await page.goto(`${server.origin}/`);
    await calculate(page, "05.03.1990", "28.03.1988");
    await choosePlace(page, "Новосибирск");
    await showYear(page, "2028");
    // The year as the sender saw it before keeping a day of it, which the link's dates are not.
    const year = await shownYear(page);
    await page.click('td.day[data-date="2028-06-03"]');
    await shortlistToggled(page);
    await page.click("#share");
    await page.waitForFunction(() => document.querySelector("#share-note").textContent.includes("#"));
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok((await page.textContent("#share-note")).endsWith(link));
    assert.equal(
      decodeURIComponent(new URL(link).hash.replaceAll("+", " ")),
      "#bride=05.03.1990&groom=28.03.1988&year=2028&place=Новосибирск, Новосибирская область, Россия&list=03.06.2028",
    );
    const answer = await shownAnswer(page);
    const note = await page.textContent("#place-note");
    await context.close();

    const fresh = await openPage(browser);
    await fresh.page.goto(link);
    await linkShown(fresh.page);
    assert.deepEqual(await shownAnswer(fresh.page), answer);
    assert.deepEqual(await shownYear(fresh.page), year);
    assert.equal(await fresh.page.textContent("#place-note"), note);
    const dates = (list) => fresh.page.$$eval(`${list} button`, (buttons) => buttons.map((b) => b.dataset.date));
    assert.deepEqual(await dates("#linked-dates"), ["03.06.2028"]);
    assert.deepEqual(await dates("#shortlist"), []);
    // The sender's place was for the link's visit alone.
    await fresh.page.goto(`${server.origin}/`);
    await calculate(fresh.page, "05.03.1990", "28.03.1988");
    assert.equal(await fresh.page.inputValue("#place-input"), "");
    await fresh.context.close();
    const sent = server.requests.filter((url) => /bride|groom|list=|05\.03\.1990|place=/.test(url));
    assert.deepEqual(sent, []);
  });

  test("the finder's years, typed as in the shared table, search what the command line searches", async () => {
    const pairs = readFileSync(new URL("../tables/finder_spans.tsv", import.meta.url), "utf8")
      .split("\n")
      .filter((line) => line !== "" && !line.startsWith("#"))
      .map((line) => line.split("\t"));
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    const couple = ["--bride", "19.09.1981", "--groom", "16.01.1982", "--find"];
    for (const [first, last] of pairs) {
      let expected;
      try {
        const answer = JSON.parse(runProgram(...couple, "--from", first, "--to", last, "--json"));
        expected = {
          summary: foundSummary(answer),
          days: answer.days.map((day) => day.date.split("-").reverse().join(".")),
        };
      } catch (failed) {
        expected = { summary: failed.stderr.split("\n")[0].replace(/^ladovir: /, ""), days: [] };
      }
      await page.fill("#finder-from", first);
      await page.fill("#finder-to", last);
      await page.press("#finder-to", "Tab");
      const shown = {
        summary: await page.textContent("#finder-summary"),
        days: await page.$$eval("#finder-days .finder-day", (days) => days.map((day) => day.textContent.slice(0, 10))),
      };
      assert.deepEqual(shown, expected, JSON.stringify([first, last]));
    }
    await context.close();
  });

  test("the finder lists the program's --find days, keeps its conditions on the device and in a link, and shows a day in its year", async () => {
    const { context, page } = await openPage(browser, { permissions: ["clipboard-read", "clipboard-write"] });
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    const couple = ["--bride", "19.09.1981", "--groom", "16.01.1982"];
    const program = (...extra) => JSON.parse(runProgram(...couple, "--find", ...extra, "--json"));
    const listed = (where = page) =>
      where.$$eval("#finder-days .finder-day", (days) => days.map((day) => day.textContent.slice(0, 10)));
    const typed = (answer) => answer.days.map((day) => day.date.split("-").reverse().join("."));
    const summary = (where = page) => where.textContent("#finder-summary");
    assert.deepEqual(await listed(), typed(program()));
    assert.equal(await summary(), foundSummary(program()));
    // With no condition chosen, the favourable days' rings say it all: nothing else is marked.
    const marked = () =>
      page.$$eval("td.day.found", (cells) =>
        cells.map((cell) => [cell.dataset.date, cell.title.startsWith("Найден подбором. ")]),
      );
    assert.deepEqual(await marked(), []);
    await page.check('#finder-weekdays input[value="6"]');
    await page.check("#finder-church");
    assert.deepEqual(await listed(), []);
    assert.equal(await summary(), foundSummary(program("--weekday", "сб", "--church")));
    await page.uncheck("#finder-church");
    await page.selectOption("#finder-month", { label: "лето" });
    await page.fill("#finder-from", "2027");
    await page.fill("#finder-to", "2036");
    await page.press("#finder-to", "Tab");
    const summer = program("--weekday", "сб", "--month", "лето", "--from", "2027", "--to", "2036");
    assert.ok(summer.days.length > 1);
    assert.deepEqual(await listed(), typed(summer));
    assert.equal(await summary(), foundSummary(summer));
    // Marked in the year shown, and said so.
    const shownYearDigits = await page.inputValue("#year-input");
    const markedDays = summer.days.filter((day) => day.date.startsWith(`${shownYearDigits}-`));
    assert.ok(markedDays.length > 0);
    assert.deepEqual(
      await marked(),
      markedDays.map((day) => [day.date, true]),
    );

    // A day found: its year, and its card.
    const last = summer.days.at(-1);
    // By the keyboard: a click's place may move as the months above render on their way into view.
    await page.focus("#finder-days li:last-child .finder-day");
    await page.keyboard.press("Enter");
    await page.waitForFunction((year) => document.querySelector("#year-input").value === year, last.date.slice(0, 4));
    assert.match(await page.textContent("#card"), new RegExp(last.text.split(",")[0]));

    // Kept on the device, and carried by a link to a fresh browser.
    await page.reload();
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.deepEqual(await listed(), typed(summer));
    await page.click("#share");
    await page.waitForFunction(() => document.querySelector("#share-note").textContent.includes("#"));
    const link = await page.evaluate(() => navigator.clipboard.readText());
    await context.close();
    const fresh = await openPage(browser);
    await fresh.page.goto(link);
    await linkShown(fresh.page);
    assert.deepEqual(await listed(fresh.page), typed(summer));
    assert.equal(await summary(fresh.page), foundSummary(summer));

    // «Как это считается», as --explain tells it.
    const explained = JSON.parse(runProgram(...couple, "--explain", "--json"));
    await fresh.page.waitForSelector(".working h3", { state: "attached" });
    const steps = await fresh.page.$$eval(".working h3", (headings) =>
      headings.map((heading) => [heading.textContent, heading.nextElementSibling.textContent]),
    );
    assert.deepEqual(
      steps,
      explained.steps.map((step) => [step.heading, step.text]),
    );
    assert.equal(await fresh.page.textContent(".working summary"), explained.title);
    await fresh.context.close();
  });

  test("sharing before any calculation asks for one, and sends no link", async () => {
    const { context, page } = await openPage(browser, { permissions: ["clipboard-read", "clipboard-write"] });
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-ready]");
    await page.evaluate(() => navigator.clipboard.writeText("before"));
    await page.click("#share");
    assert.equal(await page.textContent("#share-note"), "Сначала рассчитайте даты.");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "before");
    await context.close();
  });

  test("a link over a kept list changes it only on the couple's press", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    await page.click('td.day[data-date="2027-08-12"]');
    await shortlistToggled(page);
    const dates = (list) => page.$$eval(`${list} button`, (buttons) => buttons.map((b) => b.dataset.date));
    for (const hash of [
      "#list=31.02.2027",
      "#bride=31.02.1990&groom=16.01.1982&list=03.07.2027,31.02.2027,03.07.2027",
    ]) {
      // A new document, not a move within the one open.
      await page.goto("about:blank");
      await page.goto(`${server.origin}/${hash}`);
      await page.waitForSelector("html[data-ready]");
      assert.deepEqual(await dates("#shortlist"), ["12.08.2027"], hash);
    }
    assert.deepEqual(await dates("#linked-dates"), ["03.07.2027"]);
    await page.click("#add-linked");
    await page.waitForSelector("#card:not([aria-busy])", { state: "attached" });
    assert.deepEqual(await dates("#shortlist"), ["03.07.2027", "12.08.2027"]);
    assert.equal(await page.isHidden("#linked"), true);
    await context.close();
  });

  test("two tabs each adding a date keep both", async () => {
    const { context, page } = await openPage(browser);
    const other = await context.newPage();
    for (const tab of [page, other]) {
      await tab.goto(`${server.origin}/`);
      await calculate(tab, "19.09.1981", "16.01.1982");
    }
    await page.click('td.day[data-date="2027-08-12"]');
    await shortlistToggled(page);
    await other.click('td.day[data-date="2027-07-03"]');
    await shortlistToggled(other);
    const dates = (tab) => tab.$$eval("#shortlist button", (buttons) => buttons.map((b) => b.dataset.date));
    await page.waitForFunction(() => document.querySelectorAll("#shortlist button").length === 2);
    for (const tab of [page, other]) assert.deepEqual(await dates(tab), ["03.07.2027", "12.08.2027"]);
    await other.reload();
    await other.waitForSelector("html[data-ready]");
    assert.deepEqual(await dates(other), ["03.07.2027", "12.08.2027"]);
    await context.close();
  });

  test("two tabs changing the kept list and the finder's conditions at the same instant lose nothing, a hundred times", async () => {
    const { context, page } = await openPage(browser);
    const other = await context.newPage();
    const tabs = [
      [page, "2027-08-12", "6"],
      [other, "2027-07-03", "5"],
    ];
    for (const [tab, date] of tabs) {
      await tab.goto(`${server.origin}/`);
      await calculate(tab, "19.09.1981", "16.01.1982");
      await tab.click(`td.day[data-date="${date}"]`);
      await tab.waitForSelector(".shortlist-toggle");
    }
    for (let round = 1; round <= 100; round += 1) {
      await Promise.all(tabs.map(([tab]) => tab.evaluate(() => document.querySelector(".shortlist-toggle").click())));
      const expected = round % 2 === 1 ? "03.07.2027,12.08.2027" : "";
      // Polled by time: a tab behind another draws no frames.
      for (const [tab] of tabs)
        await tab
          .waitForFunction(
            (want) => [...document.querySelectorAll("#shortlist button")].map((b) => b.dataset.date).join() === want,
            expected,
            { polling: 20, timeout: 2000 },
          )
          .catch(() => assert.fail(`round ${round}: ${JSON.stringify(expected)} was not kept`));
    }
    // A value written whole, as the conditions are, is one tab's or the other's.
    for (let round = 1; round <= 20; round += 1) {
      await Promise.all(
        tabs.map(([tab, , weekday]) =>
          tab.evaluate((value) => {
            const box = document.querySelector(`#finder-weekdays input[value="${value}"]`);
            box.click();
          }, weekday),
        ),
      );
      const kept = await page.evaluate(() => JSON.parse(localStorage.getItem("ladovir.finder")).weekdays);
      assert.ok(kept.length === 1 && ["5", "6"].includes(String(kept[0])), JSON.stringify(kept));
      for (const [tab, , weekday] of tabs)
        await tab.evaluate((value) => {
          const box = document.querySelector(`#finder-weekdays input[value="${value}"]`);
          if (box.checked) box.click();
        }, weekday);
    }
    await context.close();
  });

  test("a list written in the same tab by other code and then changed keeps both dates", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    await page.click('td.day[data-date="2027-08-12"]');
    await shortlistToggled(page);
    // Written as any code of the page may write it: no storage event tells this tab.
    await page.evaluate(() => localStorage.setItem("ladovir.shortlist", '["12.08.2027","28.07.2027"]'));
    await page.keyboard.press("Escape");
    await page.click('td.day[data-date="2027-07-03"]');
    await shortlistToggled(page);
    assert.deepEqual(await page.$$eval("#shortlist button", (buttons) => buttons.map((b) => b.dataset.date)), [
      "03.07.2027",
      "28.07.2027",
      "12.08.2027",
    ]);
    await context.close();
  });

  test("a link with a long place and more dates than the list holds says it was cut and reads no date past the cap", async () => {
    const { context, page } = await openPage(browser);
    const dates = Array.from(
      { length: 60 },
      (_, i) => `${String((i % 28) + 1).padStart(2, "0")}.0${Math.floor(i / 28) + 1}.2028`,
    );
    await page.goto(
      `${server.origin}/#bride=19.09.1981&groom=16.01.1982&place=${"я".repeat(3000)}&list=03.07.2027,28.07.2027,12.08.2027`,
    );
    await page.waitForSelector("html[data-ready]");
    assert.equal(await page.isVisible("#linked-cut"), true);
    await page.goto("about:blank");
    await page.goto(`${server.origin}/#bride=19.09.1981&groom=16.01.1982&list=${dates.join(",")}`);
    await linkShown(page);
    assert.equal(await page.isVisible("#linked-cut"), true);
    const linked = await page.$$eval("#linked-dates button", (buttons) => buttons.map((b) => b.dataset.date));
    assert.deepEqual(linked, dates.slice(0, 50));
    await context.close();
  });

  test("adding a link's dates past the list's most keeps every date kept and says which stay behind", async () => {
    const { context, page } = await openPage(browser);
    const kept = Array.from(
      { length: 48 },
      (_, i) => `${String((i % 28) + 1).padStart(2, "0")}.${String(Math.floor(i / 28) + 1).padStart(2, "0")}.2028`,
    );
    await context.addInitScript((list) => {
      if (!localStorage.getItem("ladovir.shortlist")) localStorage.setItem("ladovir.shortlist", list);
    }, JSON.stringify(kept));
    await page.goto(
      `${server.origin}/#bride=19.09.1981&groom=16.01.1982&list=03.07.2027,28.07.2027,12.08.2027,13.08.2027`,
    );
    await linkShown(page);
    const dates = (list) => page.$$eval(`${list} button`, (buttons) => buttons.map((b) => b.dataset.date));
    assert.equal((await dates("#shortlist")).length, 48);
    await page.click("#add-linked");
    await page.waitForSelector("#card:not([aria-busy])", { state: "attached" });
    await page.waitForSelector("#linked-not-added", { state: "visible" });
    const listed = await dates("#shortlist");
    assert.equal(listed.length, 50);
    for (const date of [...kept, "03.07.2027", "28.07.2027"]) assert.ok(listed.includes(date), date);
    assert.deepEqual(await dates("#linked-dates"), ["12.08.2027", "13.08.2027"]);
    assert.match(await page.textContent("#linked-not-added"), /не больше 50 дат/);
    await context.close();
  });

  // The core's rest held back in `context` until the function this gives is called.
  async function holdCoreRest(context) {
    let release;
    const held = new Promise((done) => {
      release = done;
    });
    await context.route("**/core.*.wasm", async (route) => {
      await held;
      await route.continue();
    });
    return release;
  }

  test("a kept list is not said to be empty while the core its cards need is on its way", async () => {
    const { context, page, problems } = await openPage(browser);
    await context.addInitScript(() => localStorage.setItem("ladovir.shortlist", '["12.08.2027"]'));
    const release = await holdCoreRest(context);
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("#card[aria-busy=true]", { state: "attached" });
    assert.equal(await page.isHidden("#shortlist-empty"), true);
    release();
    await page.waitForSelector("html[data-ready]");
    assert.deepEqual(await page.$$eval("#shortlist button", (buttons) => buttons.map((b) => b.dataset.date)), [
      "12.08.2027",
    ]);
    assert.equal(await page.isHidden("#shortlist-empty"), true);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("«Как это считается» says it is on its way while the core's rest is, under the answer already given", async () => {
    const { context, page, problems } = await openPage(browser, { serviceWorkers: "block" });
    const release = await holdCoreRest(context);
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("#calculate:enabled");
    await page.fill("#bride", "19.09.1981");
    await page.fill("#groom", "16.01.1982");
    await page.click("#calculate");
    assert.equal(await page.textContent(".line-text"), "июль - 3 и 28");
    await page.click(".working summary");
    await page.waitForSelector(".working[aria-busy=true]");
    assert.equal(await page.locator(".working h3").count(), 0);
    release();
    await page.waitForSelector(".working:not([aria-busy]) h3");
    assert.ok((await page.locator(".working h3").count()) > 0);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a kept list as a stranger may have written it: the page works and keeps the dates it reads", async () => {
    const cases = [
      ["{", []],
      ["null", []],
      ['"12.08.2027"', []],
      ["42", []],
      ['["12.08.2027", "31.02.2027", 5, null, "7.7.2027", "12.08.2027", "07.07.2027"]', ["07.07.2027", "12.08.2027"]],
    ];
    for (const [value, kept] of cases) {
      const { context, page, problems } = await openPage(browser);
      await context.addInitScript((text) => {
        if (!sessionStorage.getItem("seeded")) {
          localStorage.setItem("ladovir.shortlist", text);
          sessionStorage.setItem("seeded", "yes");
        }
      }, value);
      await page.goto(`${server.origin}/`);
      await calculate(page, "19.09.1981", "16.01.1982");
      assert.equal(await page.textContent(".line-text"), "июль - 3 и 28", value);
      const dates = () => page.$$eval("#shortlist button", (buttons) => buttons.map((b) => b.dataset.date));
      assert.deepEqual(await dates(), kept, value);
      await page.click('td.day[data-date="2027-07-03"]');
      await shortlistToggled(page);
      assert.deepEqual(
        await dates(),
        ["03.07.2027", ...kept].sort((a, b) =>
          a.split(".").reverse().join().localeCompare(b.split(".").reverse().join()),
        ),
        value,
      );
      assert.deepEqual(problems, [], value);
      await context.close();
    }
  });

  test("a storage that keeps nothing is said, and the list and the place still work for the visit", async () => {
    const { context, page } = await openPage(browser);
    await context.addInitScript(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException("full", "QuotaExceededError");
      };
    });
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.equal(await page.isHidden("#shortlist-not-kept"), true);
    await page.click('td.day[data-date="2027-08-12"]');
    await shortlistToggled(page);
    assert.equal(await page.isVisible("#shortlist-not-kept"), true);
    await choosePlace(page, "Новосибирск");
    assert.equal(
      await page.textContent("#place-input-note"),
      "Место действует на это посещение: браузер не даёт его сохранить.",
    );
    assert.match(await page.textContent("#place-note"), /Новосибирск/);
    assert.deepEqual(await page.$$eval("#shortlist button", (buttons) => buttons.map((b) => b.dataset.date)), [
      "12.08.2027",
    ]);
    await context.close();
  });
});

describe("what a hostile user types", () => {
  test("a paste of any length is a wrong date, and the page answers after it", async () => {
    const { context, page, problems } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-ready]");
    for (const field of ["#bride", "#groom", "#year-input"])
      assert.equal(await page.getAttribute(field, "maxlength"), "32");
    // Set from a script, past the field's own bound.
    await page.evaluate(() => {
      document.querySelector("#bride").value = "1".repeat(1_400_000);
    });
    await page.click("#calculate");
    assert.match(await page.textContent("#bride-error"), /это не дата/);
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.equal(await page.textContent(".line-text"), "июль - 3 и 28");
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("every string of the shared table means what it means in the window and on the command line", async () => {
    const rows = readFileSync(new URL("../tables/typed_dates.tsv", import.meta.url), "utf8")
      .split("\n")
      .filter((line) => line !== "" && !line.startsWith("#"))
      .map((line) => line.split("\t"));
    assert.equal(rows.length, 2012);
    const { context, page, problems } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-ready]");
    // Typed into the field and sent as a person sends it; the page's verdict is the date its
    // working starts from, or the message under the field.
    const { today, shown } = await page.evaluate(
      (texts) => {
        const bride = document.querySelector("#bride");
        document.querySelector("#groom").value = "16.01.1982";
        const verdicts = texts.map((text) => {
          bride.value = text;
          document.querySelector("#calculate").click();
          const error = document.querySelector("#bride-error");
          if (!error.hidden) return error.lastChild.textContent;
          const working = document.querySelector(".working p").textContent;
          const [, day, month, year] = working.match(/^Невеста, (\d\d)\.(\d\d)\.(\d{4}):/);
          return `${year}-${month}-${day}`;
        });
        const now = new Date();
        const pad = (n) => String(n).padStart(2, "0");
        return { today: `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`, shown: verdicts };
      },
      rows.map(([text]) => text),
    );
    rows.forEach(([text, verdict], i) => {
      const expected = /^\d{4}-/.test(verdict)
        ? verdict > today
          ? "Дата рождения не может быть в будущем."
          : verdict
        : verdict === "дата не указана"
          ? "Введите дату рождения невесты."
          : `Дата указана неверно: ${verdict}. Нужна дата в виде ДД.ММ.ГГГГ, например 19.09.1981.`;
      assert.equal(shown[i], expected, JSON.stringify(text));
    });
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a link of any length is read to its first dates, and says it was cut", async () => {
    const { context, page, problems } = await openPage(browser);
    const dates = Array.from({ length: 30_000 }, (_, i) => `${(i % 28) + 1}.${(i % 12) + 1}.2027`);
    await page.goto(`${server.origin}/#bride=19.09.1981&groom=16.01.1982&list=${dates.join(",")}`);
    await page.waitForSelector("html[data-ready]");
    const linked = await page.$$eval("#linked-dates button", (buttons) => buttons.length);
    assert.ok(linked > 0 && linked <= 50, String(linked));
    assert.equal(await page.isVisible("#linked-cut"), true);
    assert.equal(await page.textContent(".line-text"), "июль - 3 и 28");
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a core that cannot start is said, not a silent page", async () => {
    const failures = {
      "a browser without WebAssembly": (context) =>
        context.addInitScript(() => {
          delete globalThis.WebAssembly;
        }),
      "a browser that compiles no WebAssembly": (context) =>
        context.addInitScript(() => {
          const refused = () => new WebAssembly.CompileError("refused");
          WebAssembly.Module = function () {
            throw refused();
          };
          for (const way of ["compile", "compileStreaming", "instantiate", "instantiateStreaming"])
            WebAssembly[way] = () => Promise.reject(refused());
        }),
    };
    for (const [failure, arrange] of Object.entries(failures)) {
      const { context, page } = await openPage(browser, { serviceWorkers: "block" });
      await arrange(context);
      await page.goto(`${server.origin}/`);
      await page.waitForSelector("#core-failed", { state: "visible" });
      assert.match(await page.textContent("#core-failed"), /Не удалось получить ответ/, failure);
      assert.equal(await page.isDisabled("#calculate"), true, failure);
      await context.close();
    }
  });

  test("without the whole core's file, the page still starts, and what needs it says it failed", async () => {
    const { context, page } = await openPage(browser, { serviceWorkers: "block" });
    await context.route("**/core.*.wasm", (route) => route.abort());
    const logged = loggedError(page, (text) => text.includes("Failed to fetch"));
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-ready]");
    assert.equal(await page.isDisabled("#calculate"), false);
    await page.fill("#bride", "19.09.1981");
    await page.fill("#groom", "16.01.1982");
    await page.click("#calculate");
    await page.waitForSelector("#answer [role=alert]");
    assert.match(await page.textContent("#answer [role=alert]"), /Не удалось получить ответ/);
    await logged;
    await context.close();
  });

  // The page opened says a failure where the answer goes and logs it (`logged`), and then
  // gives the first answer all the same.
  async function saidThenAnswered(page, logged) {
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-ready]");
    assert.match(await page.textContent("#answer [role=alert]"), /Не удалось получить ответ/);
    await logged;
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.deepEqual(
      (await shownAnswer(page)).lines.map((line) => line.text),
      ["июль - 3 и 28"],
    );
  }

  test("a part of the page that cannot start is said, and the rest works", async () => {
    const { context, page } = await openPage(browser);
    const logged = loggedError(page, (text) => text.includes("dates in mind") && text.includes("#compare"));
    // «Дата на примете» without its button «Сравнить»: a page made wrong, as it is read, before
    // any script of its own runs.
    await context.addInitScript(() =>
      new MutationObserver((_, observer) => {
        const compare = document.getElementById("compare");
        if (!compare) return;
        compare.remove();
        observer.disconnect();
      }).observe(document, { childList: true, subtree: true }),
    );
    await saidThenAnswered(page, logged);
    assert.equal(await page.isVisible("#year"), true);
    await context.close();
  });

  test("without the script of the page's other parts, that is said, and the first answer is given", async () => {
    const { context, page } = await openPage(browser, { serviceWorkers: "block" });
    await context.route("**/parts.*.js", (route) => route.abort());
    const logged = loggedError(page, (text) => text.includes("parts:") && text.includes("could not be fetched"));
    await saidThenAnswered(page, logged);
    await context.close();
  });

  test("a core that fails after start-up is said and logged, whichever part asked it", async () => {
    const presses = {
      "«Рассчитать»": (page) => page.click("#calculate"),
      "a day of the year": (page) => page.click('td.day[data-date="2027-07-04"]'),
      // A year far off: the years either side are worked out while the page is idle.
      "a year typed": (page) => showYear(page, "2040"),
      "the calendar file": (page) => page.click("#download"),
      "a date's card": async (page) => {
        await page.fill("#check-input", "12.08.2027");
        await page.click("#check-form button[type=submit]");
      },
    };
    for (const [what, press] of Object.entries(presses)) {
      const { context, page } = await openPage(browser);
      const logged = loggedError(page, (text) => text.includes("the core's answer cannot be read"));
      await page.goto(`${server.origin}/`);
      await calculate(page, "19.09.1981", "16.01.1982");
      // Every answer comes back from the core as UTF-8 text: from now on none can be read.
      await page.evaluate(() => {
        TextDecoder.prototype.decode = () => {
          throw new Error("the core's answer cannot be read");
        };
      });
      await press(page);
      await page.waitForSelector("#answer [role=alert]").catch((error) => assert.fail(`${what}: ${error.message}`));
      assert.match(await page.textContent("#answer [role=alert]"), /Не удалось получить ответ/, what);
      await logged.catch((error) => assert.fail(`${what}: ${error.message}`));
      await context.close();
    }
  });

  test("moves as fast as one can click end on the right year", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    await page.evaluate(async () => {
      for (let i = 0; i < 200; ++i) {
        document.getElementById("next-year").click();
        await new Promise((done) => setTimeout(done, 0));
      }
    });
    // Faster than the years are worked out: each press counts, and the last year is drawn.
    await yearDrawn(page);
    assert.equal(await page.textContent("#year-title"), "Календарь на 2227 год");
    await context.close();
  });
});

describe("the year", () => {
  test("moves by a year within 1..9999", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.equal(await page.textContent("#year-title"), "Календарь на 2027 год");
    await page.click("text=Следующий год");
    await yearDrawn(page);
    assert.equal(await page.textContent("#year-title"), "Календарь на 2028 год");
    assert.equal(await page.textContent(".month caption"), "Январь 2028");
    await page.click("text=Предыдущий год");
    await yearDrawn(page);
    await page.click("text=Предыдущий год");
    await yearDrawn(page);
    assert.equal(await page.textContent("#year-title"), "Календарь на 2026 год");
    await showYear(page, "9999");
    assert.equal(await page.isDisabled("#next-year"), true);
    await showYear(page, "0001");
    assert.equal(await page.isDisabled("#previous-year"), true);
    assert.equal(await page.isDisabled("#next-year"), false);
    await context.close();
  });

  test("the days are one stop for Tab and are walked by the keys the year window takes", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    const stops = () => page.$$eval('.months [tabindex="0"]', (cells) => cells.map((cell) => cell.dataset.date));
    const json = programAnswer(["--bride", "19.09.1981", "--groom", "16.01.1982", "--year", "2027"]);
    const days = json.calendar.flatMap((month) => month.days);
    const firstFavourable = days.find((day) => day.favourable).date;
    assert.deepEqual(await stops(), [firstFavourable]);
    // Each day is named by its text once: a screen reader does not hear it again as a description.
    const { nodes } = await (await context.newCDPSession(page)).send("Accessibility.getFullAXTree");
    const cells = nodes.filter((node) => node.role?.value === "gridcell" && node.name?.value);
    assert.deepEqual(
      cells.map((node) => node.name.value),
      days.map((day) => day.calendarText),
    );
    assert.deepEqual(
      cells.filter((node) => node.description?.value),
      [],
    );
    const focused = () => page.evaluate(() => document.activeElement.dataset.date ?? document.activeElement.id);
    await page.focus("#place-input");
    await page.keyboard.press("Tab");
    assert.equal(await focused(), firstFavourable);
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.closest(".months")), null);
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focused(), firstFavourable);

    // The year window's table of walks, read here too.
    const { walks } = JSON.parse(readFileSync(new URL("../tables/keyboard-walk.json", import.meta.url), "utf8"));
    for (const { name, from, keys, to } of walks) {
      if ((await page.inputValue("#year-input")) !== from.slice(0, 4)) await showYear(page, from.slice(0, 4));
      // A click shows the day's card, which takes the focus; the walk goes on from the day.
      await page.click(`td.day[data-date="${from}"]`);
      await page.focus(`td.day[data-date="${from}"]`);
      for (const key of keys) await page.keyboard.press(key);
      // A walk into another year waits for that year, which may not be worked out yet.
      await yearDrawn(page);
      const where = { focused: await focused(), year: await page.inputValue("#year-input") };
      assert.deepEqual(where, { focused: to, year: to.slice(0, 4) }, name);
      assert.deepEqual(await stops(), [to], `${name}: one stop`);
    }

    // A move to another year keeps the day, or the month's last.
    await showYear(page, "2028");
    await page.click('td.day[data-date="2028-02-29"]');
    await page.click("text=Следующий год");
    await yearDrawn(page);
    assert.deepEqual(await stops(), ["2029-02-28"]);
    await context.close();
  });

  test("a month far below the screen is rendered only as it nears the screen", async () => {
    const { context, page } = await openPage(browser, { width: 360 });
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    const lastRendered = () =>
      document.querySelector(".month:last-child caption").checkVisibility({ contentVisibilityAuto: true });
    assert.equal(await page.evaluate(lastRendered), false);
    await page.locator(".month").last().scrollIntoViewIfNeeded();
    await page.waitForFunction(lastRendered);
    assert.equal(await page.locator(".month caption").last().textContent(), "Декабрь 2027");
    await context.close();
  });

  test("on a dark screen the new moon's mark is a circle and the full moon's a disc; a quarter is lit on its side", async () => {
    for (const scheme of ["light", "dark"]) {
      const { context, page } = await openPage(browser, { scheme });
      await page.goto(`${server.origin}/`);
      await calculate(page, "19.09.1981", "16.01.1982");
      // July 2027 in Moscow: the new moon on the 4th, the full on the 18th.
      const shown = (date) =>
        page.$eval(`td.day[data-date="${date}"] .phase`, (mark) => {
          const after = getComputedStyle(mark, "::after").content;
          // What shows: the glyph itself, or over it, made invisible, the one after it.
          return getComputedStyle(mark).color === "rgba(0, 0, 0, 0)" ? after : mark.textContent;
        });
      const expected = scheme === "dark" ? ['"○"', '"●"'] : ["●", "○"];
      assert.deepEqual([await shown("2027-07-04"), await shown("2027-07-18")], expected, scheme);
      // The quarters as a person sees them: the first (the 10th) lit on the right, the last
      // (the 26th) on the left, as from the northern hemisphere, on either screen. The lit
      // half is the brighter, the paper's on light paper and the ink's on a dark screen.
      // Read in a blank page of its own: the site's policy lets no picture in by a data address.
      const reader = await context.newPage();
      const litSide = async (date) => {
        const picture = (await page.locator(`td.day[data-date="${date}"] .phase`).screenshot()).toString("base64");
        return reader.evaluate(async (data) => {
          const image = new Image();
          image.src = `data:image/png;base64,${data}`;
          await image.decode();
          const canvas = new OffscreenCanvas(image.width, image.height);
          const drawing = canvas.getContext("2d");
          drawing.drawImage(image, 0, 0);
          const { data: pixels } = drawing.getImageData(0, 0, image.width, image.height);
          const half = [0, 0];
          for (let y = 0; y < image.height; ++y)
            for (let x = 0; x < image.width; ++x) {
              const at = (y * image.width + x) * 4;
              half[x < image.width / 2 ? 0 : 1] += pixels[at] + pixels[at + 1] + pixels[at + 2];
            }
          return half[0] > half[1] ? "left" : "right";
        }, picture);
      };
      assert.deepEqual([await litSide("2027-07-10"), await litSide("2027-07-26")], ["right", "left"], scheme);
      await context.close();
    }
  });

  test("a favourable day's phase sits at its circle's corner and leaves its number in view", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    const overlap = () =>
      page.evaluate(() => {
        const phase = document.querySelector("td.favourable .phase");
        if (!phase) return null;
        const number = document.createRange();
        number.selectNode(phase.parentElement.firstChild);
        const [a, b] = [number.getBoundingClientRect(), phase.getBoundingClientRect()];
        return (
          Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left)) *
          Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top))
        );
      });
    let covered = await overlap();
    for (let year = 0; covered === null && year < 30; ++year) {
      await page.click("text=Следующий год");
      await yearDrawn(page);
      covered = await overlap();
    }
    assert.equal(covered, 0);
    await context.close();
  });

  test("a past year's ringed days are marked as passed, and a year to come's are not", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    for (const [year, passed] of [
      ["2026", true],
      ["2028", false],
    ]) {
      await showYear(page, year);
      const ringed = await page.locator("#months td.day.favourable").count();
      assert.ok(ringed > 0, year);
      assert.equal(await page.locator("#months td.day.favourable.past").count(), passed ? ringed : 0, year);
      const title = await page.getAttribute("#months td.day.favourable", "title");
      assert.equal(title.startsWith("Прошедший благоприятный для свадьбы день: "), passed, year);
    }
    await context.close();
  });

  test("the calendar file holds the events that --year --ics writes", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    for (const [name, bride, groom] of COUPLES) {
      await calculate(page, bride, groom);
      await showYear(page, "2028");
      const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
      assert.equal(download.suggestedFilename(), "ladovir-2028.ics");
      const fromPage = join(work, `page-${name}.ics`);
      await download.saveAs(fromPage);
      const fromProgram = join(work, `program-${name}.ics`);
      runProgram("--bride", bride, "--groom", groom, "--year", "2028", "--ics", fromProgram);
      const events = calendarEvents(fromPage);
      assert.ok(events.length > 0, name);
      assert.deepEqual(events, calendarEvents(fromProgram), name);
      // Stamped when it was written: the browser's clock stands at the tests' today.
      const stamps = new Set(readFileSync(fromPage, "utf8").match(/^DTSTAMP:.*$/gm));
      assert.deepEqual(
        [...stamps],
        [`DTSTAMP:${new Date(`${today}+03:00`).toISOString().replace(/[-:]|\.\d+/g, "")}`],
        name,
      );
    }
    await context.close();
  });

  test("the calendar file is the program's, byte for byte, over the whole range of years", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    const unstamped = (text) => text.replace(/^DTSTAMP:.*\r\n/gm, "");
    for (const year of ["0001", "0999", "1000", "3000", "3001", "9999"]) {
      await showYear(page, year);
      const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
      const fromPage = join(work, `page-${year}.ics`);
      await download.saveAs(fromPage);
      const fromProgram = join(work, `program-${year}.ics`);
      runProgram("--bride", "19.09.1981", "--groom", "16.01.1982", "--year", year, "--ics", fromProgram);
      const text = readFileSync(fromPage, "utf8");
      assert.equal(unstamped(text), unstamped(readFileSync(fromProgram, "utf8")), year);
      assert.match(text, new RegExp(`^DTSTART;VALUE=DATE:${year}0703\r$`, "m"), year);
      assert.match(text, /^DTSTAMP:\d{8}T\d{6}Z\r$/m, year);
    }
    await context.close();
  });

  test("prints as one A4 landscape page", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await calculate(page, "05.03.1990", "28.03.1988");
    await page.emulateMedia({ media: "print" });
    const pdf = join(work, "year.pdf");
    writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const info = run("pdfinfo", pdf);
    assert.match(info, /^Pages:\s+1$/m);
    const [, width, height] = info.match(/^Page size:\s+([\d.]+) x ([\d.]+) pts/m);
    assert.ok(Math.abs(width - 841.89) < 1 && Math.abs(height - 595.28) < 1, info);
    const text = run("pdftotext", "-layout", pdf, "-");
    for (const words of ["Календарь на 2027 год", "Декабрь 2027", "Благоприятные дни 2027 года:"])
      assert.ok(text.includes(words), words);
    assert.ok(!text.includes("Расчитать"));
    await context.close();
  });
});

describe("everyone", () => {
  for (const width of [360, 1280]) {
    for (const scheme of ["light", "dark"]) {
      test(`axe-core finds nothing at ${width} px, ${scheme}`, async () => {
        // Injecting axe needs the page's policy lifted for the test alone.
        const { context, page } = await openPage(browser, { width, scheme, bypassCSP: true });
        await page.goto(`${server.origin}/`);
        await calculate(page, "19.09.1981", "16.01.1982");
        // An error beside its field: a wrong year's keeps the answer in view with it.
        await showYear(page, "27");
        await page.click(".working summary");
        // A day's card, the shortlist and its comparison shown as well.
        await page.click('td.day[data-date="2027-07-03"]');
        await shortlistToggled(page);
        await page.click("#compare");
        await page.addScriptTag({ path: axePath });
        const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
        const found = result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`);
        assert.deepEqual(found, []);
        await context.close();
      });
    }
  }

  test("no horizontal scrolling at 360 px; the months stack there and stand four in a row at 1280 px", async () => {
    for (const [width, columns] of [
      [360, 1],
      [1280, 4],
    ]) {
      const { context, page } = await openPage(browser, { width });
      await page.goto(`${server.origin}/`);
      await calculate(page, "05.03.1990", "28.03.1988");
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), `${width}`);
      const lefts = await page.$$eval(".month", (months) =>
        months.slice(0, 4).map((m) => m.getBoundingClientRect().left),
      );
      assert.equal(new Set(lefts).size, columns, `${width}: ${lefts}`);
      await context.close();
    }
  });
  // Every form control's words, as a person reads them: each within 8 px of its control, above
  // it or on its row; no words or controls on each other; nothing past the screen's edge. A
  // field's words are its label and the hint it is described by; a check box's box is the
  // square drawn.
  test("every control of the page lies by its words, clear of the others, at 360, 768 and 1280 px", async () => {
    for (const width of [360, 768, 1280]) {
      const { context, page } = await openPage(browser, { width });
      await page.goto(`${server.origin}/`);
      await calculate(page, "19.09.1981", "16.01.1982");
      const problems = await page.evaluate(() => {
        const box = (rect) => ({ left: rect.left, right: rect.right, top: rect.top, bottom: rect.bottom });
        const textBoxes = (element, control) => {
          const boxes = [];
          const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
          while (walker.nextNode()) {
            const node = walker.currentNode;
            if (control.contains(node) || node.textContent.trim() === "") continue;
            const range = document.createRange();
            range.selectNodeContents(node);
            boxes.push(...[...range.getClientRects()].filter((r) => r.width > 0).map(box));
          }
          return boxes;
        };
        // The browser draws a check box as a square as large as its box allows, in its middle.
        const drawnSquare = (control) => {
          const rect = control.getBoundingClientRect();
          const side = Math.min(rect.width, rect.height);
          const left = rect.left + (rect.width - side) / 2;
          const top = rect.top + (rect.height - side) / 2;
          return { left, right: left + side, top, bottom: top + side };
        };
        const gap = (a, b) =>
          Math.hypot(Math.max(0, a.left - b.right, b.left - a.right), Math.max(0, a.top - b.bottom, b.top - a.bottom));
        const overlap = (a, b) =>
          Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
          Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
        const controls = [...document.querySelectorAll("input, select, textarea")].filter(
          (control) => control.getClientRects().length > 0,
        );
        const problems = [];
        const items = [];
        for (const control of controls) {
          const name = control.id || `${control.closest("[id]").id} ${control.value}`;
          const own = control.type === "checkbox" ? drawnSquare(control) : box(control.getBoundingClientRect());
          const hints = (control.getAttribute("aria-describedby") ?? "")
            .split(" ")
            .map((id) => document.getElementById(id))
            .filter((hint) => hint && !hint.hidden);
          const words = [...control.labels, ...hints].flatMap((label) => textBoxes(label, control));
          if (words.length === 0) problems.push(`${name}: no words`);
          const nearest = words.reduce((best, word) => (gap(word, own) < gap(best, own) ? word : best), words[0]);
          if (nearest) {
            const middle = (nearest.top + nearest.bottom) / 2;
            const onItsRow = middle > own.top && middle < own.bottom;
            const above = nearest.bottom <= own.top + 0.5;
            if (gap(nearest, own) > 8 || !(onItsRow || above))
              problems.push(`${name}: its words stand ${Math.round(gap(nearest, own))} px off`);
          }
          items.push([name, own], ...words.map((word) => [`${name}'s words`, word]));
        }
        for (const [name, item] of items)
          if (item.left < 0 || item.right > innerWidth) problems.push(`${name}: past the screen's edge`);
        for (const [i, [name, item]] of items.entries())
          for (const [other, otherItem] of items.slice(i + 1))
            if (name !== other && overlap(item, otherItem)) problems.push(`${name} over ${other}`);
        return [...new Set(problems)];
      });
      assert.deepEqual(problems, [], `${width} px`);
      await context.close();
    }
  });
});

describe("offline and private", () => {
  test("opened from disk, it calculates, with the year and a city, which no worker works out there", async () => {
    const { context, page, problems } = await openPage(browser);
    await page.goto(pathToFileURL(join(site, "index.html")).href);
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.equal(await page.textContent(".line-text"), "июль - 3 и 28");
    assert.equal(await page.textContent("#year-title"), "Календарь на 2027 год");
    await choosePlace(page, "Новосибирск");
    assert.match(await page.textContent("#place-note"), /Новосибирск/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("from a host that does not say the core is WebAssembly, it calculates", async () => {
    const { context, page, problems } = await openPage(browser, { serviceWorkers: "block" });
    await context.route("**/*.wasm", async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, headers: { "content-type": "application/octet-stream" } });
    });
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.equal(await page.textContent(".line-text"), "июль - 3 и 28");
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("in a browser with less than this one, the page and a page opened from disk calculate", async () => {
    const browsers = {
      "one that compiles so large a core only in the background": () => {
        WebAssembly.Module = function () {
          throw new RangeError("too large to compile at once");
        };
      },
      "one that reads no hexadecimal into bytes by itself": () => {
        delete Uint8Array.fromHex;
      },
    };
    const addresses = [`${server.origin}/`, pathToFileURL(join(site, "index.html")).href];
    for (const [name, lacking] of Object.entries(browsers)) {
      for (const address of addresses) {
        const { context, page, problems } = await openPage(browser, { serviceWorkers: "block" });
        await context.addInitScript(lacking);
        await page.goto(address);
        await calculate(page, "19.09.1981", "16.01.1982");
        assert.equal(await page.textContent(".line-text"), "июль - 3 и 28", `${name}, ${address}`);
        assert.equal(await page.textContent("#year-title"), "Календарь на 2027 год", `${name}, ${address}`);
        assert.deepEqual(problems, [], `${name}, ${address}`);
        await context.close();
      }
    }
  });

  test("served, then with the network off, it calculates and opens its help", async () => {
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.equal(await page.textContent(".line-text"), "июль - 3 и 28");
    await page.click("#help summary");
    await page.waitForSelector("#help h3");
    await context.close();
  });

  // The kept page answers first; a new build is fetched beside it and said, and taken at the
  // couple's word or the next visit; the old page works to the end, its files gone from the
  // host, with the new build's files kept too.
  test("after the site is updated, the page says a new one is ready, runs on whole meanwhile, and opens the new one, offline too", async () => {
    // A host that lets browsers keep files for an hour, as many do.
    const copy = mkdtempSync(join(tmpdir(), "ladovir-site-"));
    cpSync(site, copy, { recursive: true });
    const host = await serveSite(copy, { "Cache-Control": "max-age=3600" });
    const { context, page, problems } = await openPage(browser);
    await page.goto(`${host.origin}/`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.equal(await page.isHidden("#update"), true);

    // The same site built again from sources with a changed text and a changed script, the
    // old build's files taken off the host.
    const sources = mkdtempSync(join(tmpdir(), "ladovir-sources-"));
    cpSync(join(top, "web/site"), join(sources, "site"), { recursive: true });
    cpSync(join(top, "web/src"), join(sources, "src"), { recursive: true });
    const index = join(sources, "site/index.html");
    writeFileSync(
      index,
      readFileSync(index, "utf8").replace("<h1>{{page.title}}</h1>", "<h1>{{page.title}}, новый</h1>"),
    );
    const main = join(sources, "src/main.js");
    writeFileSync(main, `${readFileSync(main, "utf8")}\ndocument.documentElement.dataset.build = "new";\n`);
    rmSync(copy, { recursive: true });
    run(
      "node",
      join(top, "web/build-site.mjs"),
      join(top, "build/web/core/ladovir-core.js"),
      join(top, readFileSync(join(top, "build/web/cities-folder"), "utf8").trim()),
      copy,
      sources,
    );
    const build = readFileSync(join(copy, "sw.js"), "utf8").match(/^const BUILD = "(\w+)";/)[1];

    const shown = async (where = page) => ({
      heading: await where.textContent("h1"),
      build: await where.getAttribute("html", "data-build"),
    });
    // The next visit to the page open finds the new build, keeps it and says so; the page and
    // its core stay the old build's, and the year, whose core and zones it asks for now,
    // comes from the old build's kept files.
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.deepEqual(await shown(), { heading: "Ладовир", build: null });
    await page.waitForSelector("#update", { state: "visible" });
    assert.match(await page.textContent("#update"), /Готова новая версия страницы/);
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.equal(await page.textContent("#year-title"), "Календарь на 2027 год");
    assert.deepEqual(problems, []);

    // Taken at the couple's word: the page reloads on the new build, which keeps its files
    // alone.
    await Promise.all([page.waitForEvent("load"), page.click("#take-update")]);
    await page.waitForSelector("html[data-ready]");
    assert.deepEqual(await shown(), { heading: "Ладовир, новый", build: "new" });
    await page.waitForFunction(async (name) => (await caches.keys()).join() === name, `ladovir-${build}`);

    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.deepEqual(await shown(), { heading: "Ладовир, новый", build: "new" });
    await calculate(page, "19.09.1981", "16.01.1982");
    assert.equal(await page.textContent(".line-text"), "июль - 3 и 28");
    await context.close();
    host.stop();
  });

  test("Help opens the page's own help, the window's text; the author's site and the mail go where cmake/Product.cmake says", async () => {
    const product = Object.fromEntries(
      [
        ...readFileSync(new URL("../../cmake/Product.cmake", import.meta.url), "utf8").matchAll(
          /^set\((\w+) (\S+)\)$/gm,
        ),
      ].map(([, name, value]) => [name, value]),
    );
    const { context, page } = await openPage(browser);
    await page.goto(`${server.origin}/`);
    const links = await page.$$eval(".page-footer a", (anchors) =>
      anchors.map((anchor) => anchor.getAttribute("href")),
    );
    assert.deepEqual(links, ["#help", product.LADOVIR_SITE_URL, `mailto:${product.LADOVIR_MAIL}`]);
    // The help section is the installed help page's, heading for heading and word for word.
    await page.click("#help-link");
    await page.click("#help summary");
    await page.waitForSelector("#help h3");
    const shown = await page.$$eval("#help h3, #help p", (parts) => parts.map((part) => part.textContent));
    const installed = readFileSync(join(top, "build/release/packaging/help.html"), "utf8");
    const sections = [...installed.matchAll(/<h2>(.*?)<\/h2>\n<p>(.*?)<\/p>/g)].flatMap(([, heading, text]) =>
      [heading, text].map((part) =>
        part
          .replace(/&quot;/g, '"')
          .replace(/&lt;/g, "<")
          .replace(/&gt;/g, ">")
          .replace(/&amp;/g, "&"),
      ),
    );
    assert.ok(sections.length > 10);
    assert.deepEqual(shown, sections);
    assert.equal(await page.isVisible("#help h3"), true);
    await context.close();
  });

  test("every request stays on the site's origin", async () => {
    const { context, page } = await openPage(browser);
    const requests = [];
    context.on("request", (request) => requests.push(request.url()));
    await page.goto(`${server.origin}/`);
    await calculate(page, "19.09.1981", "16.01.1982");
    await page.click("text=Следующий год");
    await yearDrawn(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.ok(requests.length > 0);
    const elsewhere = requests.filter((url) => new URL(url).origin !== server.origin);
    assert.deepEqual(elsewhere, []);
    const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', "content");
    assert.match(policy, /default-src 'self'/);
    // The page's own scripts and style sheet are allowed by their hashes alone.
    assert.doesNotMatch(policy, /unsafe-inline/);
    await context.close();
  });
});
