// The line loop: stars and planets in the night sky. The game's lines are white, so its sky is dark.
import {
  ball,
  canvas,
  circle,
  curve,
  cycle,
  darkGateIcon,
  haze,
  lettering,
  line,
  lockedGateIcon,
  path,
  pine,
  rect,
  row,
  scenery,
  seededRandom,
  speechBubble,
  star,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { FINGER, RIGHT, WRONG, hintCard } from '../hint_card.js';

const POINT_SIZE = 96;

export default function (assets) {
  assets.picture('game1_gatebg.png', scenery('night', { seed: 14 }).with(titleBanner('连线成环', 'purple')));
  assets.picture('game1_gate_open.png', darkGateIcon('purple', { width: 156, height: 144 }));
  assets.picture('game1_gate_close.png', lockedGateIcon({ width: 156, height: 144 }));

  assets.picture('game1_gamebg.png', nightSky());
  assets.picture('game1_power_0.png', circle(120, 'red', { stroke: 'white', strokeWidth: 16 }));
  assets.picture('game1_power_1.png', STAR);
  assets.picture('game1_power_2.png', PLANET);
  assets.picture('game1_msg_tishi.png', hint().scale(2));
  refusals().forEach((parts, i) => assets.picture(`game1_cannot${i + 1}.png`, message(parts)));

  assets.sound('bgmusic_game1_gate.mp3', music('starlight'));
  assets.sound('bgmusic_game1.mp3', music('moonlight'));
}

function smile(colour) {
  return canvas(
    POINT_SIZE,
    POINT_SIZE,
    circle(8, colour).at(38, 46),
    circle(8, colour).at(58, 46),
    line('M40 58Q48 66 56 58', colour, 4),
  );
}

// The two kinds of point differ in shape as well as in colour.
const STAR = canvas(POINT_SIZE, POINT_SIZE, star(POINT_SIZE), smile('ink').at(48, 51));
const PLANET = circle(POINT_SIZE, 'white').with(ball(POINT_SIZE - 10, 'blue'), smile('navy'));

/** Nothing in it is large or bright enough to be taken for a point. */
function nightSky() {
  const random = seededRandom(1);
  const speck = () =>
    circle(random.between(1.5, 3.5), 'white', { opacity: random.between(0.2, 0.6) }).at(
      random.between(0, 800),
      random.between(0, 420),
    );
  const hill = (colour, outline) => path(`${curve(outline)}V480H0Z`, colour);
  const woods = [[24, 70], [62, 50], [110, 38], [700, 44], [742, 74], [782, 54]]; // prettier-ignore
  return rect(800, 480, ['#141a46', '#2a2a72', '#54398f']).with(
    haze(620, 260, 'blue', 0.22).at(200, 200),
    haze(560, 300, 'pink', 0.16).at(640, 290),
    times(110, speck),
    hill('#332a72', [[0, 410], [170, 392], [400, 432], [620, 398], [800, 418]]), // prettier-ignore
    hill('#1f1d55', [[0, 440], [200, 456], [430, 446], [650, 460], [800, 438]]), // prettier-ignore
    woods.map(([x, height]) => pine(height).silhouette('#171645').on(x, 466)),
  );
}

/** In the order of the game's reasons for refusing a line. */
function refusals() {
  const crossing = canvas(44, 44, line('M4 4L40 40M40 4L4 40', 'red', 6));
  const [smallStar, smallPlanet] = [STAR.fit(44), PLANET.fit(44)];
  return [
    ['要连到', smallPlanet],
    [smallPlanet, '连过啦'],
    ['要连到', smallStar],
    [smallStar, '连过啦'],
    [crossing, '不能交叉'],
    ['连到', smallStar, '或', smallPlanet],
  ];
}

/** Narrow, since it stands over points at the very edge of the view. */
function message(parts) {
  const drawings = parts.map((part) => (typeof part === 'string' ? lettering(part, { size: 30 }) : part));
  return speechBubble(row(drawings, { gap: 4 }), 190, 92, { colour: 'red', tail: 0.53 });
}

/** A patch of sky with four points of alternating kinds, the first `joined` of them in a chain. */
function sketch(places, joined, mark) {
  const chain = times(joined, (i) => cycle(places, i));
  return rect(190, 150, ['#1d2358', '#463685'], { radius: 18 }).with(
    line(chain, 'white', 5),
    places.map((place, i) =>
      cycle([STAR, PLANET], i)
        .fit(40)
        .at(...place),
    ),
    mark,
  );
}

function hint() {
  const [topLeft, topRight, bottomRight, bottomLeft] = [[40, 36], [150, 36], [150, 114], [40, 114]]; // prettier-ignore
  const square = [topLeft, topRight, bottomRight, bottomLeft];
  const bowTie = [topLeft, bottomRight, topRight, bottomLeft];
  return hintCard('把它们连成一圈', 'purple', [
    [sketch(square, 2, FINGER.at(122, 60)), '从星星连到圆球'],
    [sketch(square, 5, RIGHT.at(95, 75)), '轮流连，回到起点'],
    [sketch(bowTie, 4, WRONG.at(95, 122)), '线不能交叉'],
  ]);
}
