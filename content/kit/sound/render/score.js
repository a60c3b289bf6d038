// Notes played by fluidsynth. A score is `{tracks, seconds, loops}`; a track is `{program, notes}`, or
// `{drums: true, notes}`; a note is [start, seconds, key, velocity].

import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { RATE, faded, mixInto, toSamples } from './samples.js';
import { floatsOf, run } from './tools.js';

const SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2';
const DRUM_CHANNEL = 9;
const TAIL_SECONDS = 2;

// At MIDI's default of two beats a second, this makes a tick a millisecond.
const TICKS_PER_BEAT = 500;

const [NOTE_OFF, NOTE_ON, CONTROL, PROGRAM] = [0x80, 0x90, 0xb0, 0xc0];
const REVERB_SEND = 91;
const END_OF_TRACK = [0xff, 0x2f, 0];

function variableLength(value) {
  const bytes = [value & 0x7f];
  for (let rest = value >> 7; rest > 0; rest >>= 7) bytes.unshift((rest & 0x7f) | 0x80);
  return bytes;
}

function eventsOf({ program = 0, drums, notes }, index) {
  const channel = drums ? DRUM_CHANNEL : index;
  return [
    { time: 0, bytes: [PROGRAM | channel, program] },
    { time: 0, bytes: [CONTROL | channel, REVERB_SEND, 45] },
    ...notes.flatMap(([start, seconds, key, velocity]) => [
      { time: start, bytes: [NOTE_ON | channel, key, velocity] },
      // Let go just early, so that a repeat of the key is not cut off with it.
      { time: start + seconds - 0.005, bytes: [NOTE_OFF | channel, key, 0] },
    ]),
  ];
}

function midiFile({ tracks, seconds }) {
  const events = [...tracks.flatMap(eventsOf), { time: seconds + TAIL_SECONDS, bytes: END_OF_TRACK }];
  events.sort((a, b) => a.time - b.time);
  const ticks = events.map(({ time }) => Math.round(time * 1000));
  const body = events.flatMap(({ bytes }, i) => [
    ...variableLength(ticks[i] - (ticks[i - 1] ?? 0)),
    ...bytes,
  ]);
  const header = Buffer.from('MThd\0\0\0\x06\0\0\0\x01..MTrk....', 'latin1');
  header.writeUInt16BE(TICKS_PER_BEAT, 12);
  header.writeUInt32BE(body.length, 18);
  return Buffer.concat([header, Buffer.from(body)]);
}

async function play(score, folder) {
  const [midi, raw] = [join(folder, 'score.mid'), join(folder, 'score.raw')];
  await writeFile(midi, midiFile(score));
  const settings = ['-niq', '-C', 0, '-g', 0.5, '-r', RATE, '-o', 'synth.dynamic-sample-loading=1'];
  await run('fluidsynth', [...settings, '-T', 'raw', '-O', 'float', '-F', raw, SOUND_FONT, midi]);
  const stereo = floatsOf(await readFile(raw));
  return new Float32Array(stereo.length / 2).map((_, i) => stereo[2 * i] + stereo[2 * i + 1]);
}

export async function renderScore(score, folder) {
  const played = await play(score, folder);
  const length = toSamples(score.seconds);
  if (!score.loops) return faded(played.subarray(0, length), 0, Math.min(0.4, score.seconds / 4));
  // What rings past the end sounds under the beginning, as it would on a repeat.
  const loop = played.slice(0, length);
  mixInto(loop, played.subarray(length), 0);
  return faded(loop, 0.003, 0.003);
}
