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
  '在30秒内，把所有的气球都点破！',
  `等${colour(2)}气球变成${colour(1)}，就马上点它！点早了、点晚了都不行。`,
  '在6秒内，每个气球点三下，把它们都点破！',
  '在6秒内，每个气球正好点五下，不能多，也不能少！',
  `哪个气球变成${colour(5)}，就马上点破它，三个都要点破。别的颜色不能点！`,
  '点一下，气球就会变色。在15秒内，把它们都变成一样的颜色，再等时间结束！',
  '看好时间，在5秒到6.5秒之间，数字变红的时候，点中气球！',
  `${colour(1)}、${colour(5)}和${colour(6)}的气球不能点。在30秒内，把别的气球都点破，再等时间结束！`,
  '左边写的颜色，和气球的颜色一样，就马上点气球。不一样的时候不能点！',
  '两个气球颜色一样，就马上点其中一个。不一样的时候不能点！',
  '哪个气球飞起来，就马上点哪个，两个都要点破。还没飞的不能点！',
  '在15秒内，按照数字从小到大的顺序，把气球点破。不能点错！',
  '在15秒内，按照数字从大到小的顺序，把气球点破。不能点错！',
  '上面写着什么颜色，就点那个颜色的气球，每次只点一个。在30秒内，答对十次就赢啦！',
  trueOrFalseRule(colour(5), colour(1), '30秒'),
  '在10秒内，点气球三十下，把它点破！',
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
