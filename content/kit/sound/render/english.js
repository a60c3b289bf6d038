// English speech from festival, which starts once for the whole batch.

import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { decode, run } from './tools.js';

// Small children need it a little slower than the voice's own pace.
const SPEED = 0.85;

// On its own, "a" would be read as the article.
const PREAMBLE = `
  (voice_cmu_us_slt_arctic_hts)
  (lex.add.entry '("lettera" nil (((ey) 1))))
  (set! voice_params hts_engine_params)`;

function commandsFor({ text, pace }, file) {
  const words = text.replace(/^a(?=[,.!]|$)/i, 'lettera');
  return `
    (set! hts_engine_params (append voice_params '(("-r" ${SPEED * pace}))))
    (utt.save.wave (SynthText ${JSON.stringify(words)}) ${JSON.stringify(file)} 'riff)`;
}

export async function renderEnglish(recipes, folder) {
  const files = recipes.map((_, index) => join(folder, `english${index}.wav`));
  const script = join(folder, 'english.scm');
  await writeFile(script, PREAMBLE + recipes.map((recipe, i) => commandsFor(recipe, files[i])).join(''));
  await run('festival', ['--batch', script]);
  return Promise.all(files.map((file) => decode(file, 'highpass 80')));
}
