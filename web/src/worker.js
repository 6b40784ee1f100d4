/* global __CORE_GLUE__ */
// The page's worker: the core's calls that take long, which the page hands it. Put in by the
// build: __CORE_GLUE__ is the whole core's glue's script.
import { serveCalls } from "./instance.js";

serveCalls(__CORE_GLUE__);
