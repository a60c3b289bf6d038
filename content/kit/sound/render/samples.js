// Sounds in memory are mono Float32Arrays at one sample rate.

export const RATE = 44100;

// MP3 coding overshoots a little, so peaks stay well under full scale.
const HIGHEST_PEAK = 0.75;
// How far single peaks may be turned down so that the rest of a sound can reach its loudness.
const DEEPEST_DIP = 0.5;

export const toSamples = (seconds) => Math.round(seconds * RATE);
export const silence = (seconds) => new Float32Array(toSamples(seconds));
export const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
export const scaled = (samples, gain) => samples.map((sample) => sample * gain);

export function rmsOf(samples) {
  let sum = 0;
  for (let i = 0; i < samples.length; i++) sum += samples[i] * samples[i];
  return Math.sqrt(sum / Math.max(samples.length, 1));
}

/** The level of each stretch of `seconds`. */
export function envelopeOf(samples, seconds) {
  const size = toSamples(seconds);
  const length = Math.ceil(samples.length / size);
  return Array.from({ length }, (_, index) => rmsOf(samples.subarray(index * size, (index + 1) * size)));
}

/** The value at `position`, from 0 to 1, of a line through evenly spaced points. */
export function along(points, position) {
  const place = Math.min(Math.max(position, 0), 1) * (points.length - 1);
  const index = Math.floor(place);
  return points[index] + ((points[index + 1] ?? points[index]) - points[index]) * (place - index);
}

/** Adds `source` to `target` from sample `offset` on, dropping what does not fit. */
export function mixInto(target, source, offset) {
  const end = Math.min(source.length, target.length - offset);
  for (let i = Math.max(0, -offset); i < end; i++) target[offset + i] += source[i];
}

export function concatenate(sounds) {
  const whole = new Float32Array(sounds.reduce((length, sound) => length + sound.length, 0));
  let offset = 0;
  for (const sound of sounds) {
    whole.set(sound, offset);
    offset += sound.length;
  }
  return whole;
}

export function faded(samples, inSeconds, outSeconds) {
  const result = samples.slice();
  const [rise, fall] = [inSeconds, outSeconds].map((seconds) => Math.min(toSamples(seconds), result.length));
  for (let i = 0; i < rise; i++) result[i] *= i / rise;
  for (let i = 0; i < fall; i++) result[result.length - 1 - i] *= i / fall;
  return result;
}

/** Without the silence at either end. */
export function trimmed(samples) {
  const peak = peakOf(samples);
  if (!(peak > 0)) throw new Error('the sound is silent');
  const first = samples.findIndex((sample) => Math.abs(sample) > peak * 0.008);
  const last = samples.findLastIndex((sample) => Math.abs(sample) > peak * 0.012);
  return faded(samples.subarray(first, last + 1), 0.0005, 0.008);
}

/** Loudness in dB below full scale: the level of the parts that are neither pauses nor dying tails. */
export function loudnessOf(samples) {
  const levels = envelopeOf(samples, 0.05);
  const gate = Math.max(...levels) / 6;
  return 20 * Math.log10(rmsOf(levels.filter((level) => level >= gate)));
}

/** Smoothly turned down wherever it would pass the highest peak. */
function limited(samples) {
  const step = toSamples(0.01);
  const steps = Math.ceil(samples.length / step);
  const gains = Array.from({ length: steps + 1 }, (_, index) => {
    const around = samples.subarray(Math.max(index - 1, 0) * step, (index + 1) * step);
    return Math.min(1, HIGHEST_PEAK / peakOf(around));
  });
  return samples.map((sample, i) => sample * along(gains, i / (steps * step)));
}

/** At the given loudness, or as near to it as its peaks allow. */
export function levelled(samples, loudness) {
  const wanted = 10 ** ((loudness - loudnessOf(samples)) / 20);
  return limited(scaled(samples, Math.min(wanted, HIGHEST_PEAK / DEEPEST_DIP / peakOf(samples))));
}
