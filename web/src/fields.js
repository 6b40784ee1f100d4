import { element } from "./dom.js";

// A field's error beside it, tied to it for screen readers, after the GOV.UK pattern: the
// message says what is wrong, the field is marked invalid, and nothing is said by colour alone.
// Everything it touches lies within the field's own element.
export function showError(input, message, prefix) {
  const field = input.closest(".field");
  const error = field.querySelector(".error-message");
  const hint = field.querySelector(".hint").id;
  if (message) {
    error.replaceChildren(element("span", { className: "visually-hidden" }, prefix), message);
    error.hidden = false;
    input.setAttribute("aria-invalid", "true");
    input.setAttribute("aria-describedby", `${hint} ${error.id}`);
    field.classList.add("field-error");
  } else {
    error.replaceChildren();
    error.hidden = true;
    input.removeAttribute("aria-invalid");
    input.setAttribute("aria-describedby", hint);
    field.classList.remove("field-error");
  }
}

// Shows the errors of an answer beside their fields and moves to the first; true when there
// were none.
export function showErrors(errors, inputs, prefix) {
  let first = null;
  for (const [name, input] of Object.entries(inputs)) {
    const message = errors?.[name];
    showError(input, message, prefix);
    if (message && !first) first = input;
  }
  first?.focus();
  return first === null;
}
