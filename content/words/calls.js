// Which words make a sound, and which sound.
import { call, callNames, drum, phrase } from '../kit/sound/index.js';

/** For words whose sound the kit has under another name, or not at all. */
const SPECIAL_CALLS = {
  airplane: call('plane'),
  'fire-truck': call('fireEngine'),
  'police-car': call('policeCar'),
  'race-car': call('racingCar'),
  taxi: call('car'),
  truck: call('bus'),
  'alarm-clock': call('alarmClock'),
  lightning: call('thunder'),
  tornado: call('wind'),
  wave: call('waves'),
  'hand-drum': call('conga'),
  gong: drum('gong', { rhythm: 'x...x', ring: 1.8 }),
  trombone: phrase('trombone', '1 35 65 1', { key: 'Bb2' }),
};

/** The recipe of the sound that a word's thing makes, or null. */
export function callOf(id) {
  return SPECIAL_CALLS[id] ?? (callNames.includes(id) ? call(id) : null);
}
