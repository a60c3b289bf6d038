// Joins recorded syllables into speech. Length and pitch are changed by overlap-add: single periods of
// the recording are laid down again at the spacing that the tone asks for.

import { RATE, along, faded, mixInto, rmsOf, scaled, toSamples } from './samples.js';
import { loadSyllables } from './syllables.js';

// How much of a recording's own rise and fall in loudness is evened out; they all die away early.
const EVENNESS = 0.45;
// Against its vowel: a louder hiss is harsh, and with a fainter breath p, t and k are heard as b, d and g.
const LOUDEST_CONSONANT = 0.4;
const FAINTEST_BREATH = 0.15;
const OVERLAP = toSamples(0.008);

/** One period either side of a pulse, under a Hann window. */
function grainOf(samples, at, reach) {
  const grain = new Float32Array(2 * reach);
  for (let i = 0; i < grain.length; i++) {
    grain[i] = (samples[at - reach + i] ?? 0) * (0.5 - 0.5 * Math.cos((Math.PI * i) / reach));
  }
  return grain;
}

/** The voiced part with a new length and contour. Each period is brought to the level it should have. */
function reshapeVoice({ samples, periods }, seconds, hertz) {
  const voice = new Float32Array(toSamples(seconds) + OVERLAP);
  const loudest = Math.max(...periods.map(({ level }) => level));
  for (let at = 0; at < voice.length;) {
    const spacing = RATE / along(hertz, at / voice.length);
    const period = periods[Math.floor((at / voice.length) * periods.length)];
    const reach = Math.round(Math.min(period.size, spacing * 1.25));
    const grain = grainOf(samples, period.at, reach);
    const wanted = period.level * (loudest / period.level) ** EVENNESS;
    const level = rmsOf(grain) * Math.sqrt(grain.length / spacing);
    mixInto(voice, scaled(grain, wanted / level), Math.round(at) - reach);
    at += spacing;
  }
  return voice;
}

/** The consonant in `length` samples: its start and its end, blended across the middle. */
function reshapeConsonant({ samples, periods, onset }, length) {
  const end = periods[0].at;
  const lateStart = Math.max(end - length, 0);
  if (onset >= lateStart) return samples.slice(lateStart, end);
  return samples.slice(lateStart, end).map((late, i) => {
    const angle = (Math.PI / 2) * (i / length);
    return samples[onset + i] * Math.cos(angle) + late * Math.sin(angle);
  });
}

function renderSyllable(spoken, recordings) {
  const voice = reshapeVoice(recordings.get(spoken.voiceFile), spoken.voiced, spoken.hertz);
  const noise = spoken.consonantFile
    ? reshapeConsonant(recordings.get(spoken.consonantFile), toSamples(spoken.consonant))
    : new Float32Array(0);
  const recorded = rmsOf(noise) / rmsOf(voice);
  const wanted = Math.min(Math.max(recorded, spoken.breathy ? FAINTEST_BREATH : 0), LOUDEST_CONSONANT);
  const consonant = recorded > 0 ? scaled(noise, wanted / recorded) : noise;
  const whole = new Float32Array(consonant.length + voice.length);
  const release = spoken.voiced * (spoken.endsPhrase ? 0.22 : 0.1);
  mixInto(whole, faded(consonant, 0.003, 0.002), 0);
  mixInto(whole, faded(voice, consonant.length > OVERLAP * 2 ? 0.003 : 0.01, release), consonant.length);
  return scaled(whole, spoken.gain / rmsOf(voice));
}

function renderSpeech({ syllables }, recordings) {
  const sounds = syllables.map((spoken) => renderSyllable(spoken, recordings));
  const steps = sounds.map((sound, index) => toSamples(syllables[index].lead) + sound.length - OVERLAP);
  const speech = new Float32Array(steps.reduce((sum, step) => sum + step, OVERLAP));
  let end = OVERLAP;
  sounds.forEach((sound, index) => {
    end += steps[index];
    mixInto(speech, sound, end - sound.length);
  });
  return speech;
}

export async function renderMandarin(recipes, folder) {
  const files = recipes.flatMap(({ syllables }) =>
    syllables.flatMap((spoken) => [spoken.consonantFile, spoken.voiceFile]),
  );
  const recordings = await loadSyllables(files.filter(Boolean), folder);
  return recipes.map((recipe) => renderSpeech(recipe, recordings));
}
