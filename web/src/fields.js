import { element } from "./dom.js";

// A field's error beside it, tied to it for screen readers, after the GOV.UK pattern: the
// message says what is wrong, the field is marked invalid, and nothing is said by colour alone.
export function showError(input, message) {
  const error = document.getElementById(`${input.id}-error`);
  const hint = `${input.id}-hint`;
  const field = input.closest(".field");
  if (message) {
    error.replaceChildren(element("span", { className: "visually-hidden" }, "Ошибка: "), message);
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
export function showErrors(errors, inputs) {
  let first = null;
  for (const [name, input] of Object.entries(inputs)) {
    const message = errors?.[name];
    showError(input, message);
    if (message && !first) first = input;
  }
  first?.focus();
  return first === null;
}
