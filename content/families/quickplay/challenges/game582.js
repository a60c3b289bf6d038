// The sixteen balloon challenges.
import {
  bunting,
  canvas,
  grounded,
  icon,
  plate,
  rect,
  scenery,
  star,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, sequence } from '../../../kit/sound/index.js';
import {
  BALLOON,
  addBalloons,
  addChallengeFrame,
  clockCloud,
  partyBalloon,
  trueOrFalseRule,
} from '../balloons.js';

// The rules know the colours by their place in this list, counted from 1.
const COLOURS = 'red blue yellow purple green orange pink'.split(' ').map((colour) => BALLOON[colour]);
const NAMED_COLOURS = 6;
const colour = (number) => COLOURS[number - 1].name;

const RULES = [
  '30秒内，点破所有气球！',
  `${colour(2)}气球一变${colour(1)}就点，不能早，不能晚！`,
  '6秒内，每个气球点三下，全点破！',
  '6秒内，每个气球点五下，不多不少！',
  `气球一变${colour(5)}就点，点破三个。别的不能点！`,
  '点气球会变色。15秒内全变成一样的，等时间到！',
  '5秒到6秒半，数字变红时，点气球！',
  `留下${colour(1)}、${colour(5)}和${colour(6)}，30秒内点破别的气球，等时间到！`,
  '气球是左边写的颜色就马上点，不是就别点！',
  '两个气球颜色一样，马上点一个，不一样别点！',
  '气球飞起来才能点，两个都要马上点破！',
  '15秒内，按数字从小点到大，别点错！',
  '15秒内，按数字从大点到小，别点错！',
  '按上面写的颜色，每次点一个气球。30秒内点对十次！',
  trueOrFalseRule(colour(5), colour(1), '30秒'),
  '10秒内，点气球三十下！',
];

export default function (assets) {
  addBalloons(assets, 582, COLOURS, 148);
  addChallengeFrame(assets, 582, { won: '挑战成功！', failed: '差一点点' });
  assets.picture('game582_gatebg.png', hubBackground());
  assets.picture('game582_gate.png', hubIcon());
  assets.picture('game582_gamebg.png', playBackground());
  COLOURS.slice(0, NAMED_COLOURS).forEach(({ name }, i) => assets.text(`game582_color${i + 1}`, name));

  RULES.forEach((rule, i) => assets.sound(`game582_ask${i + 1}.mp3`, mandarin(rule)));
  assets.sound('game582_start.mp3', mandarin('开始！'));
  assets.sound('game582_boon.mp3', effect('pop', { pitch: -2 }));
  assets.sound('game582_bad.mp3', effect('minus'));
  assets.sound('game582_gamewin.mp3', sequence(effect('win'), mandarin('挑战成功，你真棒！')));
  assets.sound('game582_gamefail.mp3', sequence(effect('lose'), mandarin('差一点点，再试一次吧！')));
  assets.sound('bgmusic_game582_gate.mp3', music('balloons'));
}

function hubBackground() {
  return scenery('sky', { seed: 582 }).with(
    partyBalloon(BALLOON.yellow, 62).rotate(-14).at(214, 54),
    partyBalloon(BALLOON.pink, 62).rotate(14).at(586, 54),
    titleBanner('气球挑战', 'green'),
  );
}

/** A plate between two balloons; the game writes the challenge's number on it. */
function hubIcon() {
  return canvas(
    210,
    164,
    partyBalloon(BALLOON.red, 72).rotate(-20).at(40, 44),
    partyBalloon(BALLOON.yellow, 72).rotate(20).at(170, 44),
    plate(136, 128, '#1668d6', { radius: 46 }).at(105, 86),
    star(38).rotate(12).at(158, 138),
  );
}

/** Pale, with its fair along the bottom edge: balloons of every colour and black text can stand anywhere on it. */
function playBackground() {
  const fair = [['circus-tent', 78, 150], ['carousel-horse', 56, 300], ['castle', 74, 500], ['ferris-wheel', 84, 650]]; // prettier-ignore
  return scenery('meadow', { seed: 'fair', horizon: 0.93 }).with(
    fair.map(([name, size, x]) => grounded(icon(name, size), x, 478)),
    rect(800, 480, 'white', { opacity: 0.3 }),
    bunting(520).from(160, 0),
    clockCloud(),
  );
}
