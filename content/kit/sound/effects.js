// The library of effects.

import { phrase } from './instruments.js';
import { bell, hiss, reed, repeated, steps, synth, tone, wood } from './layers.js';
import { lookUp } from './tables.js';

// For what is heard all the time, and for high sounds, which seem louder than they measure.
const soft = (recipe) => ({ ...recipe, decibels: -4 });

const EFFECTS = {
  // Touching and moving things.
  click: soft(synth(wood(0.09, [760, 900], { decay: 6 }), tone(0.07, 1350, { at: 0.025, gain: 0.4 }))),
  tap: soft(synth(wood(0.12, 560, { decay: 7 }))),
  pick: synth(tone(0.12, [440, 620, 880], { decay: 2 })),
  drop: synth(tone(0.16, [620, 330, 260]), wood(0.06, 300, { gain: 0.5 })),
  snap: synth(hiss(0.03, 2600, { gain: 0.6 }), wood(0.14, 700, { at: 0.03, decay: 7 })),
  thud: synth(wood(0.2, [260, 150], { decay: 6 }), hiss(0.08, 600, { gain: 0.5 })),
  flip: soft(
    synth(hiss(0.12, [900, 3200], { attack: 0.05, decay: 1 }), wood(0.05, 900, { at: 0.1, gain: 0.5 })),
  ),
  whoosh: soft(synth(hiss(0.36, [400, 1900, 700], { attack: 0.14, decay: 1, noise: 0.45 }))),
  snip: soft(
    synth(repeated(2, 0.09, hiss(0.06, [3000, 5200], { noise: 0.4 }), wood(0.03, 1900, { gain: 0.5 }))),
  ),
  pop: synth(tone(0.09, [380, 1100], { decay: 5 }), hiss(0.025, 1800, { gain: 0.7 })),
  burst: synth(hiss(0.16, [2400, 700], { decay: 7, attack: 0.001 }), tone(0.12, [520, 160], { gain: 0.8 })),
  bubble: synth(steps([420, 560, 760], 0.07, (hertz) => tone(0.09, [hertz, hertz * 1.7], { decay: 3 }))),
  splash: synth(
    hiss(0.55, [2800, 1500, 900], { attack: 0.02 }),
    steps([300, 640, 480, 820], 0.09, (hertz) => tone(0.08, [hertz, hertz * 1.8], { gain: 0.4 })),
  ),
  water: synth(
    hiss(1.3, [2200, 2800, 2200], { attack: 0.2, decay: 0.5, gain: 0.5 }),
    steps([620, 900, 540, 1040, 700, 840, 580, 960], 0.15, (hertz) => tone(0.07, [hertz, hertz * 1.6])),
  ),
  rustle: soft(synth(repeated(3, 0.15, hiss(0.13, [1800, 3600], { attack: 0.04, decay: 2 })))),

  // Action.
  jump: synth(reed(0.2, [290, 480, 760], { decay: 2 })),
  bounce: synth(tone(0.13, [210, 420, 380], { decay: 3 })),
  spring: synth(reed(0.42, [200, 480, 600], { decay: 3, wobble: [22, 0.12] })),
  shoot: synth(tone(0.18, [1300, 520, 300], { decay: 3 }), hiss(0.1, [3000, 1200], { gain: 0.4 })),
  dash: synth(hiss(0.24, [700, 2800], { attack: 0.06, decay: 1.5 }), tone(0.22, [400, 1000], { gain: 0.5 })),
  puff: soft(synth(hiss(0.22, [1300, 450], { attack: 0.015 }))),
  boom: synth(hiss(0.75, [900, 260, 120], { decay: 5 }), reed(0.45, [150, 55], { gain: 0.6, decay: 5 })),
  chomp: synth(repeated(2, 0.12, reed(0.09, [420, 200], { decay: 3 }), hiss(0.05, 1500, { gain: 0.6 }))),
  gulp: synth(tone(0.14, [520, 190], { decay: 1 }), tone(0.14, [220, 560], { at: 0.14 })),
  squeak: soft(synth(repeated(2, 0.13, tone(0.1, [1500, 2300, 1900], { attack: 0.015, decay: 1 })))),
  hurt: synth(reed(0.28, [560, 620, 260], { decay: 2, wobble: [28, 0.06] })),
  fall: synth(tone(0.65, [1050, 700, 220], { decay: 1, wobble: [9, 0.03] })),
  rise: synth(tone(0.5, [300, 560, 1150], { decay: 0.8, attack: 0.03, wobble: [9, 0.03] })),

  // Time.
  tick: soft(synth(wood(0.07, 1250, { decay: 7 }), hiss(0.015, 3200, { gain: 0.4 }))),
  tock: soft(synth(wood(0.1, 820, { decay: 7 }), wood(0.09, 620, { at: 0.16, decay: 7, gain: 0.7 }))),
  beep: soft(synth(tone(0.13, 988, { decay: 0.6, attack: 0.008 }))),
  alarm: soft(synth(repeated(12, 0.06, bell(0.14, 1320)))),
  start: phrase('marimba', ["5 5 5 1'", '0 0 0 3'], { key: 'C5', tempo: 220 }),

  // Rewards.
  coin: soft(synth(bell(0.09, 1047, { decay: 1 }), bell(0.36, 1568, { at: 0.07 }))),
  ding: soft(synth(bell(0.7, 1175, { decay: 5 }))),
  sparkle: soft(synth(steps([1319, 1760, 1568, 2093, 2637], 0.055, (hertz) => tone(0.28, hertz)))),
  right: phrase('vibraphone', "135 1'", { key: 'G5', tempo: 280, ring: 0.35 }),
  bonus: phrase('marimba', "15 1'3'", { key: 'E5', tempo: 260, ring: 0.3 }),
  powerUp: synth(steps([392, 494, 587, 784, 988, 1175], 0.065, (hertz) => reed(0.16, hertz, { decay: 2.5 }))),
  magic: phrase('harp', "1235 61'2'3' 5'6'1''-", { key: 'C5', tempo: 220 }),
  win: phrase('celesta', ["13 51' 3' -", "0 0 1' -", '0 0 5 -'], { key: 'C5', tempo: 250 }),
  fanfare: phrase('trumpet', ["555 1' 51' 3' -", "333 5 35 1' -", '111 3 13 5 -'], { tempo: 170 }),
  triumph: phrase('glockenspiel', ["13 51' 61' 4'2' 1' -", '1 3 4 5 3 -'], { key: 'C5', tempo: 190 }),

  // Setbacks, kept friendly.
  wrong: synth(reed(0.15, 330, { decay: 1.5 }), reed(0.26, [262, 247], { at: 0.15, decay: 2.5 })),
  refuse: synth(repeated(2, 0.11, wood(0.1, [330, 290]))),
  minus: phrase('marimba', '53 1', { key: 'A4', tempo: 300, ring: 0.25 }),
  lose: phrase('clarinet', ['5 4 3 2 1 -', '3 2 1 7, 5, -'], { key: 'F4', tempo: 220, ring: 0.4 }),
};

export const effectNames = Object.keys(EFFECTS);

function transposed(recipe, semitones) {
  if (recipe.kind === 'synth') {
    const shift = (hertz) => Math.round(hertz * 2 ** (semitones / 12));
    return { ...recipe, layers: recipe.layers.map((layer) => ({ ...layer, hertz: layer.hertz.map(shift) })) };
  }
  const shift = ([start, seconds, key, velocity]) => [start, seconds, key + semitones, velocity];
  return { ...recipe, tracks: recipe.tracks.map((track) => ({ ...track, notes: track.notes.map(shift) })) };
}

/** An effect of the library, `pitch` whole semitones higher or lower, up to an octave. */
export function effect(name, { pitch = 0 } = {}) {
  if (!Number.isInteger(pitch) || Math.abs(pitch) > 12) throw new Error(`cannot shift an effect by ${pitch}`);
  return transposed(lookUp(EFFECTS, name, 'effect'), pitch);
}
