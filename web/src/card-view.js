import { element } from "./dom.js";

// A date's card in `root`: its date, each fact by name, what the place's law and the decrees
// known leave unknown (`lawNote`, if anything), and the button that puts it on the shortlist or takes it off; a
// past date is offered for no list, though a listed one may be taken off.
export function renderCard(root, card, texts, listed, lawNote) {
  const words = texts.page.card;
  root.replaceChildren(
    element("h3", { tabindex: "-1" }, `${words.heading}: ${card.typed}`),
    element(
      "dl",
      {},
      card.facts.flatMap((fact) => [element("dt", {}, fact.name), element("dd", {}, fact.text)]),
    ),
    ...(lawNote ? [element("p", { className: "note law-note" }, lawNote)] : []),
    ...(card.past && !listed
      ? []
      : [
          element(
            "button",
            { type: "button", className: "shortlist-toggle", "data-date": card.typed },
            listed ? words.remove : words.add,
          ),
        ]),
  );
}

// The shortlist's dates, each a button that shows its card, and `empty` (if any) said when
// there are none.
export function renderShortlist(list, empty, cards) {
  if (empty) empty.hidden = cards.length > 0;
  list.replaceChildren(
    ...cards.map((card) =>
      element(
        "li",
        {},
        element("button", { type: "button", className: "shortlist-date", "data-date": card.typed }, card.text),
      ),
    ),
  );
}

// The shortlist side by side: a column a date, a row a fact.
export function renderComparison(root, cards, texts) {
  if (cards.length === 0) {
    root.replaceChildren();
    return;
  }
  const names = cards[0].facts.map((fact) => fact.name);
  root.replaceChildren(
    element(
      "table",
      {},
      element("caption", {}, texts.page.shortlist.comparison),
      element(
        "thead",
        {},
        element(
          "tr",
          {},
          element("td", {}),
          cards.map((card) => element("th", { scope: "col" }, card.typed)),
        ),
      ),
      element(
        "tbody",
        {},
        names.map((name, row) =>
          element(
            "tr",
            {},
            element("th", { scope: "row" }, name),
            cards.map((card) => element("td", {}, card.facts[row].text)),
          ),
        ),
      ),
    ),
  );
}
