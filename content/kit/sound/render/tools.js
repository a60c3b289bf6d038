// The outside programs that decode, synthesise and encode.

import { execFile } from 'node:child_process';
import { RATE } from './samples.js';

const KILOBITS_PER_SECOND = 64;

/** Runs a program to its end and gives its output as a Buffer. */
export function run(program, args, input) {
  return new Promise((resolve, reject) => {
    const options = { encoding: 'buffer', maxBuffer: 2 ** 28 };
    const child = execFile(program, args.map(String), options, (error, output) =>
      error ? reject(error) : resolve(output),
    );
    // A program that stops reading early is reported through its exit status.
    child.stdin.on('error', () => {});
    child.stdin.end(input);
  });
}

export const floatsOf = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);

/** The samples of a sound file, after a chain of sox effects such as "highpass 100". */
export async function decode(file, effects = '') {
  const chain = `gain -6 channels 1 ${effects} rate ${RATE}`.split(/\s+/);
  return floatsOf(await run('sox', ['-R', file, '-t', 'f32', '-', ...chain]));
}

export function pcmOf(samples) {
  const pcm = new Int16Array(samples.length);
  for (let i = 0; i < samples.length; i++) pcm[i] = Math.round(samples[i] * 32767);
  return Buffer.from(pcm.buffer);
}

/** lame notes its padding in the file's header, so a player starts on the attack and loops with no gap. */
export async function writeMp3(samples, file) {
  const format = ['-r', '-s', RATE / 1000, '-m', 'm', '--resample', RATE / 1000];
  const quality = ['-b', KILOBITS_PER_SECOND, '-q', 5, '--noreplaygain'];
  await run('lame', ['--quiet', ...format, ...quality, '-', file], pcmOf(samples));
}
