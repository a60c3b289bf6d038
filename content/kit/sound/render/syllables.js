// The recorded syllables, cleaned and analysed once in each process.

import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { RATE, peakOf, rmsOf, toSamples } from './samples.js';
import { decode, pcmOf, run } from './tools.js';

// Prints a line for each of the files 0.raw, 1.raw, ... in a folder: the times of its glottal pulses.
const PULSES_SCRIPT = `
form Pulses
  sentence folder
  natural count
endform

for file from 0 to count - 1
  sound = Read Sound from raw 16-bit Little Endian file: folder$ + "/" + string$(file) + ".raw"
  Override sampling frequency: ${RATE}
  low = Filter (pass Hann band): 0, 1200, 200
  pitch = To Pitch (ac): 0.005, 95, 15, "no", 0.04, 0.4, 0.03, 0.6, 0.2, 300
  plusObject: low
  pulses = To PointProcess (cc)
  found = Get number of points
  for pulse to found
    time = Get time from index: pulse
    appendInfo: fixed$(time, 6), " "
  endfor
  appendInfoLine: ""
  removeObject: sound, low, pitch, pulses
endfor
`;

// The recordings rumble and are dull. Speeding them up gives the lighter voice of a smaller speaker.
const CLEAN_UP = 'pad 0.03 0.03 highpass 105 highpass 105 highpass 105 speed 1.14 treble 9 3000 bass -3 250';

const LONGEST_GAP = toSamples(0.03);

const analysed = new Map();

/** The pulses of the run that holds most of the sound; stray ones lie in consonants and hum. */
function mainRun(pulses, samples) {
  const runs = [];
  pulses.forEach((pulse, index) => {
    if (index === 0 || pulse - pulses[index - 1] > LONGEST_GAP) runs.push([]);
    runs.at(-1).push(pulse);
  });
  const weigh = (run) => rmsOf(samples.subarray(run[0], run.at(-1))) * run.length;
  return runs.reduce((best, run) => (weigh(run) > weigh(best) ? run : best), []);
}

/** The periods of the voice as `{at, size, level}`, carried on through a creaky end to where it dies. */
function periodsOf(pulses, samples) {
  const periodAt = (at, size) => ({ at, size, level: rmsOf(samples.subarray(at, at + size)) });
  const usual = pulses.slice(1).map((pulse, index) => pulse - pulses[index]);
  const longest = 1.5 * [...usual].sort((a, b) => a - b)[usual.length >> 1];
  const periods = usual.map((size, index) => periodAt(pulses[index], Math.min(size, Math.round(longest))));
  const loudest = Math.max(...periods.map(({ level }) => level));
  const { size } = periods.at(-1);
  for (let next = periodAt(pulses.at(-1), size); next.level > loudest / 5;) {
    periods.push(next);
    next = periodAt(next.at + size, size);
  }
  const first = periods.findIndex(({ level }) => level > loudest / 5);
  const last = periods.findLastIndex(({ level }) => level > loudest / 12);
  return periods.slice(first, last + 1);
}

function describe(file, samples, pulseTimes) {
  const pulses = mainRun(pulseTimes.trim().split(' ').map(toSamples), samples);
  if (pulses.length < 6) throw new Error(`no voice found in ${file}`);
  const periods = periodsOf(pulses, samples);
  const before = samples.subarray(0, periods[0].at);
  const threshold = peakOf(before) / 5;
  return { samples, periods, onset: before.findIndex((sample) => Math.abs(sample) >= threshold) };
}

/** A map from each file to `{samples, periods, onset}`; the onset is where its consonant starts. */
export async function loadSyllables(files, folder) {
  const fresh = [...new Set(files)].filter((file) => !analysed.has(file));
  if (fresh.length === 0) return analysed;
  const sounds = [];
  for (const [index, file] of fresh.entries()) {
    sounds.push(await decode(file, CLEAN_UP));
    await writeFile(join(folder, `${index}.raw`), pcmOf(sounds[index]));
  }
  const script = join(folder, 'pulses.praat');
  await writeFile(script, PULSES_SCRIPT);
  const output = await run('praat', ['--run', '--no-pref-files', script, folder, fresh.length]);
  const lines = output.toString().split('\n');
  fresh.forEach((file, index) => analysed.set(file, describe(file, sounds[index], lines[index])));
  return analysed;
}
