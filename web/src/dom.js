// Builds elements from plain values: texts always go in as text, never as markup.
export function element(tag, properties = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(properties)) {
    if (value === undefined || value === null || value === false) continue;
    if (name === "className") node.className = value;
    else node.setAttribute(name, value === true ? "" : String(value));
  }
  node.append(...children.flat().filter((child) => child !== null && child !== undefined));
  return node;
}

// Text broken into lines, each its own line on screen.
export function lines(text, separator) {
  return text.split(separator).map((line) => element("span", { className: "line" }, line));
}

// The parts of a component's root that it works with, by selector, each looked for in the
// root alone: a part that is missing is a fault of the page, said when the component starts.
export function partsOf(root, selectors) {
  if (!root) throw new Error("a component was given no root");
  const parts = {};
  for (const [name, selector] of Object.entries(selectors)) {
    parts[name] = root.querySelector(selector);
    if (!parts[name]) throw new Error(`#${root.id} has no ${selector}`);
  }
  return parts;
}

// What is done with an error that a handler throws: set once by the page.
let failed = (error) => console.error(error);
export function whenFailing(report) {
  failed = report;
}

// Work that an event or a timer runs: an error it throws, or a promise it returns that fails,
// is handed to the page's report, never swallowed.
export function guarded(work) {
  return (...values) => {
    try {
      Promise.resolve(work(...values)).catch((error) => failed(error));
    } catch (error) {
      failed(error);
    }
  };
}

// A result, at once or as a promise; while a promise, `element` says it is busy, for as long
// as any such work on it lasts.
const busyWork = new WeakMap();
export function busyUntil(element, result) {
  if (!(result instanceof Promise)) return result;
  busyWork.set(element, (busyWork.get(element) ?? 0) + 1);
  element.setAttribute("aria-busy", "true");
  return result.finally(() => {
    busyWork.set(element, busyWork.get(element) - 1);
    if (busyWork.get(element) === 0) element.removeAttribute("aria-busy");
  });
}

// Work once the page is idle, where the browser says when, else in a task of its own.
export const whenIdle = globalThis.requestIdleCallback ?? ((work) => setTimeout(work, 0));

// A task of its own, after whatever this one has still to do.
export const nextTask = () => new Promise((done) => setTimeout(done));

// Work in the first task after the next frame, so that what is drawn now is on screen first;
// what it throws is reported as a handler's is.
export function afterNextFrame(work) {
  requestAnimationFrame(() => setTimeout(guarded(work)));
}

// The one way a handler is attached.
export function listen(target, type, handler) {
  target.addEventListener(type, guarded(handler));
}

// The one way a form's sending is taken: the page answers it itself and sends nothing. A press
// of a submit button, or Enter in a field of a form that has one, is the button's click, and
// taken there, so that the browser does not first gather the form as for sending: in Chromium
// that lays the whole page out, and the answer then lays it out again. A sending without a
// click, by Enter where the form has no such button, is taken as it comes.
export function onSend(form, handler) {
  listen(form, "click", (event) => {
    const sender = event.target.closest("button, input");
    if (sender?.type !== "submit" || sender.form !== form) return undefined;
    event.preventDefault();
    return handler();
  });
  listen(form, "submit", (event) => {
    event.preventDefault();
    return handler();
  });
}

// A script of the site's, run once however often it is asked for; one that could not be
// fetched is asked for again next time.
const scripts = new Map();
export function script(src) {
  if (!scripts.has(src)) {
    const loaded = new Promise((done, failed) => {
      const element = document.createElement("script");
      element.src = src;
      element.onload = done;
      element.onerror = () => failed(new Error(`${src} could not be fetched`));
      document.head.append(element);
    });
    scripts.set(src, loaded);
    loaded.catch(() => scripts.delete(src));
  }
  return scripts.get(src);
}
