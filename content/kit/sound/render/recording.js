// A few seconds of a recording.

import { envelopeOf, faded, rmsOf, toSamples, trimmed } from './samples.js';
import { decode } from './tools.js';

const STEP_SECONDS = 0.05;

const indexOfLeast = (values) => values.indexOf(Math.min(...values));

/** The liveliest stretch of at most `seconds`, begun and ended at quiet moments. */
function excerpt(samples, seconds) {
  const levels = envelopeOf(samples, STEP_SECONDS);
  const steps = Math.floor(seconds / STEP_SECONDS);
  const starts = levels.slice(0, levels.length - steps + 1);
  const start = indexOfLeast(starts.map((level, at) => level - rmsOf(levels.slice(at, at + steps))));
  const earliestEnd = start + Math.floor(steps * 0.7);
  const end = earliestEnd + indexOfLeast(levels.slice(earliestEnd, start + steps)) + 1;
  return faded(samples.subarray(toSamples(start * STEP_SECONDS), toSamples(end * STEP_SECONDS)), 0.02, 0.2);
}

/** Without the background noise before the first call and after the last. */
function withoutQuietEnds(samples) {
  const levels = envelopeOf(samples, STEP_SECONDS);
  const quiet = Math.max(...levels) / 25;
  const start = levels.findIndex((level) => level > quiet);
  const end = levels.findLastIndex((level) => level > quiet) + 1;
  return faded(samples.subarray(toSamples(start * STEP_SECONDS), toSamples(end * STEP_SECONDS)), 0.002, 0.03);
}

export async function renderRecording({ file, maxSeconds }) {
  const samples = trimmed(await decode(file, 'highpass 60'));
  return withoutQuietEnds(samples.length > toSamples(maxSeconds) ? excerpt(samples, maxSeconds) : samples);
}
