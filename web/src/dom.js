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
