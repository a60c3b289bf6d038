// The guitar, seen so near that its six strings fill the view.
import {
  BRIGHT,
  canvas,
  circle,
  lettering,
  line,
  path,
  radial,
  rect,
  scenery,
  tone,
} from '../../../kit/draw.js';
import { note } from '../../../kit/sound/index.js';

/** From string 1, at the bottom. */
const TUNING = ['E4', 'B3', 'G3', 'D3', 'A2', 'E2'];
/** The height of the picture as it is shown, and that of the line between strings 3 and 4. */
const [HEIGHT, AXIS] = [520, 260];
/** The guitar's centre, from the top of the view. */
const CENTRE_Y = 304;
const FRETS = [520, 566, 616, 670, 728, 790];

function neck() {
  return [
    rect(380, 304, ['#68401d', '#4a2c17', '#68401d'], { radius: 10 }).at(440, AXIS, [0, 0.5]),
    FRETS.map((x) => rect(6, 304, '#d0d8e4', { radius: 3 }).at(x, AXIS)),
    [593, 699].map((x) => circle(20, '#fff6e0').at(x, AXIS)),
  ];
}

function bridge() {
  const pin = (_, i) =>
    circle(38, BRIGHT[i], { stroke: 'white' })
      .with(lettering(i + 1, { size: 28, outline: BRIGHT[i] }))
      .at(46, AXIS + 126 - i * 50);
  return [
    rect(76, 330, ['#86603c', tone('ink').main], { radius: 26 }).at(54, AXIS),
    rect(6, 290, 'cream', { radius: 3 }).at(80, AXIS),
    TUNING.map(pin),
  ];
}

function body() {
  const outline =
    'M-90 260C-90 40 40 10 130 30C220 50 240 92 300 84C350 76 380 52 440 60C560 80 570 200 570 260' +
    'C570 320 560 440 440 460C380 468 350 444 300 436C240 428 220 470 130 490C40 510 -90 480 -90 260Z';
  const wood = radial(['#ffd98a', '#f7ad4f', '#cf6f24'], { x: 0.52, y: 0.5, radius: 0.62 });
  const soundHole = circle(280, '#8a4a1c').with(
    circle(266, 'cream', { stroke: 'teal', strokeWidth: 9, dash: [2, 14] }),
    circle(232, radial(['#1d1006', '#4a2c17'])),
  );
  return canvas(
    800,
    HEIGHT,
    path(outline, wood, { stroke: '#8a4a1c', strokeWidth: 16 }),
    path(outline, null, { stroke: 'cream', strokeWidth: 4 }),
    neck(),
    soundHole.at(310, AXIS),
    bridge(),
  );
}

/** The shine on the shoulders of the body. */
function varnish() {
  const streaks =
    'M10 62C50 44 90 44 128 52C160 60 184 70 208 82M366 88C392 80 412 76 438 80C456 83 470 89 482 96';
  return canvas(800, HEIGHT, line(streaks, 'white', 9, { opacity: 0.5 }));
}

/** Most of its box is air, so that it is easy to hit. It begins at the pins of the bridge. */
function string() {
  return canvas(
    800,
    48,
    rect(740, 5, 'black', { opacity: 0.3 }).at(64, 30, [0, 0.5]),
    rect(740, 6, ['white', '#c9b48a'], { radius: 3 }).at(64, 24, [0, 0.5]),
  );
}

export function addGuitar(assets) {
  // The game stretches the body's picture by these factors, which would blur edges and numbers. So the guitar is
  // part of the background, and that picture holds only its shine.
  // The scene stretches it back.
  assets.picture('game305_jita_bg.png', varnish().scale(1 / 1.3, 1 / 1.6), { shownAt: 1.6 });
  const beach = scenery('beach', { seed: 3053, time: 'sunset' });
  assets.picture('game305_gamebg3.png', beach.with(body().at(400, CENTRE_Y)));
  assets.picture('game305_jita.png', string());
  TUNING.forEach((pitch, i) =>
    assets.sound(`game305_jita_${i + 1}.mp3`, note('steelGuitar', pitch, { seconds: 2.4 })),
  );
}
