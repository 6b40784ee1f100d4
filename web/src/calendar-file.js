// The year's favourable days as an iCalendar file, the same events as the command line's
// --year ГГГГ --ics writes.
import ICAL from "ical.js";

function allDay(isoDate) {
  return ICAL.Time.fromDateString(isoDate);
}

export function calendarText(answer, texts, now = new Date()) {
  const calendar = new ICAL.Component(["vcalendar", [], []]);
  calendar.addPropertyWithValue("version", "2.0");
  calendar.addPropertyWithValue("prodid", texts.calendarProduct);
  calendar.addPropertyWithValue("calscale", "GREGORIAN");
  const stamp = ICAL.Time.fromJSDate(now, true);
  for (const day of answer.events) {
    const event = new ICAL.Component("vevent");
    event.addPropertyWithValue("uid", day.uid);
    event.addPropertyWithValue("dtstamp", stamp);
    const start = allDay(day.date);
    const end = start.clone();
    end.adjust(1, 0, 0, 0);
    event.addPropertyWithValue("dtstart", start);
    event.addPropertyWithValue("dtend", end);
    event.addPropertyWithValue("summary", day.summary);
    event.addPropertyWithValue("description", day.description);
    event.addPropertyWithValue("transp", "TRANSPARENT");
    calendar.addSubcomponent(event);
  }
  return calendar.toString() + "\r\n";
}

export function download(name, text) {
  const url = URL.createObjectURL(new Blob([text], { type: "text/calendar;charset=utf-8" }));
  const link = Object.assign(document.createElement("a"), { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
