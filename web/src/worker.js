// The page's worker: the core's calls that take long, which the page hands it.
import { serveCalls } from "./instance.js";

serveCalls();
