// The parts of the page that follow the first answer, in a script of their own, which the page
// asks for as its end arrives and starts after the first answer, each on its own root. Their
// failures are reported as the page's own are, once it says how (whenFailing).
import { datesInMind } from "./dates-in-mind.js";
import { whenFailing } from "./dom.js";
import { startFinder } from "./finder.js";
import { startHelp } from "./help.js";
import { startPlaceField } from "./place-field.js";
import { startYear } from "./year.js";

globalThis.ladovirParts = { datesInMind, startFinder, startHelp, startPlaceField, startYear, whenFailing };
