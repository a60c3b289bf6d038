// The drum kit: five drums and three gongs on their stands, on a stage.
import { canvas, ellipse, gradient, line, path, radial, scenery } from '../../../kit/draw.js';
import { drum } from '../../../kit/sound/index.js';
import { word } from '../../../words/index.js';

/** In the game's order: the sound, the place where the game shows the part, and the floor under its stand. */
const PARTS = [
  ['floorTom', 580, 340, 440],
  ['midTom', 435, 240, 372],
  ['highTom', 297, 233, 372],
  ['snare', 185, 377, 458],
  ['kick', 371, 419, null],
  ['gong', 576, 172, 380],
  ['crash', 184, 182, 366],
  ['openHiHat', 118, 276, 410],
];

function stand([, x, y, floor]) {
  const tubes = `M${x} ${y}V${floor - 24}l-26 24m26 -24l26 24`;
  return floor && [line(tubes, '#586479', 8), line(tubes, '#d0d8e4', 4)];
}

function drumPicture() {
  const shell = gradient(['#17609f', '#86d2ff', '#2e9be8', '#17609f'], { across: true });
  return canvas(
    200,
    120,
    path('M5 36V88A95 28 0 0 0 195 88V36Z', shell, { stroke: '#17609f' }),
    line('M8 48L26 102L54 64L78 112L100 68L122 112L146 64L174 102L192 48', 'white', 3.5),
    line('M5 88A95 28 0 0 0 195 88', 'yellow', 8),
    ellipse(200, 72, radial(['white', '#ffeec4']), { stroke: 'yellow', strokeWidth: 8 }).at(100, 36),
  );
}

function gongPicture() {
  const brass = radial(['#fff6b8', '#ffcf3f', '#e59a12'], { x: 0.4, y: 0.35, radius: 0.7 });
  const groove = (width) => ellipse(width, width * 0.66, null, { stroke: '#c98410', strokeWidth: 1.2 });
  return ellipse(100, 68, brass, { stroke: '#b9740a', strokeWidth: 2.5 }).with(
    [78, 56].map(groove),
    ellipse(30, 21, brass, { stroke: '#b9740a', strokeWidth: 2 }).at(50, 32),
    ellipse(8, 6, 'red').at(50, 30),
  );
}

export function addDrumKit(assets) {
  const stage = scenery('stage', { seed: 3052, colour: '#8a4fd6', horizon: 0.66 }).with(
    ellipse(680, 140, '#d93a7c', { stroke: '#ffd35c', strokeWidth: 5 }).at(370, 408),
    word('panda').picture(120).on(712, 452),
    PARTS.map(stand),
  );
  assets.picture('game305_gamebg2.png', stage);
  assets.picture('game305_jiazigu_gu.png', drumPicture());
  assets.picture('game305_jiazigu_luo.png', gongPicture(), { shownAt: 1.3 }); // the largest gong
  PARTS.forEach(([name], i) => assets.sound(`game305_jiazigu_${i + 1}.mp3`, drum(name)));
}
