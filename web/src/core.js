// The core, compiled to WebAssembly: every answer and every text of the page comes from it.
import createLadovirCore from "ladovir-core";

export async function loadCore() {
  const core = await createLadovirCore();
  const answer = core.cwrap("ladovir_answer", "string", ["string", "string", "string"]);
  const texts = core.cwrap("ladovir_texts", "string", []);
  return {
    answer: (bride, groom, year = null) => JSON.parse(answer(bride, groom, year)),
    texts: () => JSON.parse(texts()),
  };
}
