// The sounds whose names carry no family number.

import { effect, mandarin, music, pause, sequence } from '../kit/sound/index.js';

// Each "ef_NAME.mp3" as [effect, semitones].
const EFFECTS = {
  // Everywhere.
  btn: ['click'],
  gamebtn: ['pop'],
  right: ['right'],
  wrong: ['wrong'],
  win: ['win'],
  clock: ['tick'],
  clock2: ['tock'],
  point_add: ['bonus'],
  point_remove: ['minus'],

  // Puzzles: lifting, placing and refusing a piece.
  get: ['pick'],
  down: ['drop'],
  push: ['snap'],
  cannot: ['refuse'],
  error: ['wrong', -3],

  // The bouncing ball and the falling bodies.
  go: ['bounce'],
  box: ['thud'],
  goleft: ['dash', -2],
  goright: ['dash', 2],
  getstar: ['sparkle'],
  gohome: ['magic'],
  dead: ['fall'],
  delbody: ['burst'],

  // Eating and growing.
  eat_enemy: ['chomp'],
  eat_hero: ['gulp', -3],
  update: ['powerUp'],
  enough: ['win', 2],

  // Running, jumping and shooting.
  jump: ['jump'],
  fire: ['shoot'],
  buttledie: ['puff'],
  eat: ['coin'],
  add: ['powerUp', 5],
  hurt: ['hurt'],
  die: ['fall', -4],
};

export default function (assets) {
  for (const [name, [kind, pitch]] of Object.entries(EFFECTS)) {
    assets.sound(`ef_${name}.mp3`, effect(kind, { pitch }));
  }
  assets.sound('result_success.mp3', sequence(effect('fanfare'), mandarin('你真棒！')));
  assets.sound('result_fail.mp3', sequence(effect('lose'), pause(0.1), mandarin('再试一次吧！')));
  assets.sound('bgmusic_menu.mp3', music('parkGate'));
  assets.sound('bgmusic_gate.mp3', music('carousel'));
}
