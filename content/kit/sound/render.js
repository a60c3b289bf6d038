// Turns sound recipes into MP3 files.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { renderEnglish } from './render/english.js';
import { renderMandarin } from './render/mandarin.js';
import { renderRecording } from './render/recording.js';
import { concatenate, levelled, silence, trimmed } from './render/samples.js';
import { renderScore } from './render/score.js';
import { renderSynth } from './render/synth.js';
import { writeMp3 } from './render/tools.js';

export const soundCredits = [
  {
    title: 'Mandarin syllables: gcin-voice, recorded by Edward Der-Hua Liu; reshaped and joined',
    licence: 'LGPL-3.0',
    licenceFile: '/usr/share/doc/gcin-voice/copyright',
  },
  {
    title: 'English voice: CMU ARCTIC SLT for HTS',
    licence: 'BSD-style',
    licenceFile: '/usr/share/doc/festvox-us-slt-hts/copyright',
  },
  {
    title: 'Instruments: Fluid (R3) General MIDI SoundFont, by Frank Wen',
    licence: 'MIT',
    licenceFile: '/usr/share/doc/fluid-soundfont-gm/copyright',
  },
  {
    title: 'Animal calls and other recordings: Tux Paint stamps; shortened',
    licence: 'GPL-2.0',
    licenceFile: '/usr/share/doc/tuxpaint-stamps-default/copyright',
  },
];

const oneByOne = (render) => async (recipes, folder) => {
  const sounds = [];
  for (const recipe of recipes) sounds.push(await render(recipe, folder));
  return sounds;
};

// `render` takes all of a batch's recipes of its kind, so that slow tools start once.
// `loudness` is in dB below full scale.
const KINDS = {
  mandarin: { render: renderMandarin, loudness: -17 },
  english: { render: renderEnglish, loudness: -17 },
  recording: { render: oneByOne(renderRecording), loudness: -18 },
  score: { render: oneByOne(renderScore), loudness: -19 },
  synth: { render: oneByOne(renderSynth), loudness: -19 },
  music: { render: oneByOne(renderScore), loudness: -24 },
};

const partsOf = (recipe) => (recipe.kind === 'sequence' ? recipe.parts.flatMap(partsOf) : [recipe]);

/** A map from each recipe to its trimmed and levelled samples. */
async function renderParts(parts, folder) {
  const unknown = parts.find(({ kind }) => kind !== 'pause' && !Object.hasOwn(KINDS, kind));
  if (unknown) throw new Error(`unknown kind of sound "${unknown.kind}"`);
  const sounds = new Map();
  for (const [kind, { render, loudness }] of Object.entries(KINDS)) {
    const recipes = parts.filter((part) => part.kind === kind);
    if (recipes.length === 0) continue;
    (await render(recipes, folder)).forEach((samples, index) => {
      const recipe = recipes[index];
      const clip = recipe.loops ? samples : trimmed(samples);
      sounds.set(recipe, levelled(clip, loudness + (recipe.decibels ?? 0)));
    });
  }
  return sounds;
}

/** The mono samples of each recipe. */
export async function renderSamples(recipes) {
  const folder = await mkdtemp(join(tmpdir(), 'park-sound-'));
  try {
    const sounds = await renderParts(recipes.flatMap(partsOf), folder);
    const samplesOf = (part) => (part.kind === 'pause' ? silence(part.seconds) : sounds.get(part));
    return recipes.map((recipe) => concatenate(partsOf(recipe).map(samplesOf)));
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

/** Writes the MP3 of each job, `{recipe, file}`. */
export async function renderSounds(jobs) {
  const sounds = await renderSamples(jobs.map(({ recipe }) => recipe));
  for (const [index, { file }] of jobs.entries()) await writeMp3(sounds[index], file);
}
