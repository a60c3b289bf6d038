// Effects made of layers of gliding tones and bands of noise; ../layers.js describes them.

import { RATE, along, faded, mixInto, peakOf, scaled, silence, toSamples } from './samples.js';

const TURN = 2 * Math.PI;

/** A source gives the next sample for a frequency. */
function toneSource(partials) {
  let phase = 0;
  return (hertz) => {
    phase += (TURN * hertz) / RATE;
    return partials.reduce((sum, [ratio, gain]) => sum + gain * Math.sin(phase * ratio), 0);
  };
}

/** Repeatable white noise through a state-variable band-pass filter. */
function noiseSource(width, seed) {
  let [state, low, band] = [seed, 0, 0];
  return (hertz) => {
    state = (Math.imul(state, 1664525) + 1013904223) | 0;
    const tuning = 2 * Math.sin((Math.PI * hertz) / RATE);
    low += tuning * band;
    band += tuning * (state / 2 ** 31 - low - width * band);
    return band;
  };
}

function renderLayer(layer, index) {
  const { seconds, hertz, partials, noise, gain = 1, attack = 0.003, decay = 4, wobble = [0, 0] } = layer;
  const source = noise ? noiseSource(noise, index + 1) : toneSource(partials);
  const [wobbleHertz, wobbleDepth] = wobble;
  const octaves = hertz.map(Math.log2);
  const samples = silence(seconds).map((_, i, { length }) => {
    const bend = 1 + wobbleDepth * Math.sin((TURN * wobbleHertz * i) / RATE);
    return source(2 ** along(octaves, i / length) * bend) * Math.exp((-decay * i) / length);
  });
  const shaped = faded(samples, attack, seconds / 5);
  return scaled(shaped, gain / peakOf(shaped));
}

export function renderSynth({ layers }) {
  const whole = silence(Math.max(...layers.map(({ at = 0, seconds }) => at + seconds)));
  layers.forEach((layer, index) => mixInto(whole, renderLayer(layer, index), toSamples(layer.at ?? 0)));
  return whole;
}
