// Shadow pieces: four pieces a level, each to be dragged onto its shadow.
import { gateIcon, hintStrip, pageDotStrip, rect, scenery, titleBanner } from '../../../kit/draw.js';
import { effect, music } from '../../../kit/sound/index.js';
import { addLines, addPraise, board, shadowOf, sticker } from '../dragging.js';
import { LEVELS } from './levels.js';

// The pieces' centres are 58 above the bottom of the window.
const PIECE_SIZE = 112;
const TITLE = '影子对对碰';

export default function (assets) {
  addScreens(assets);
  LEVELS.forEach((level, index) => {
    level.forEach((word, piece) => {
      const suffix = `${index + 1}_${piece + 1}`;
      assets.picture(`game512_objmove_${suffix}.png`, sticker(word, PIECE_SIZE));
      assets.picture(`game512_objbg_${suffix}.png`, shadowOf(word, PIECE_SIZE));
      assets.sound(`game512_objmove_${suffix}.mp3`, word.chineseVoice);
    });
  });
  assets.sound('game512_right.mp3', effect('magic'));
  addPraise(assets, 'game512_right');
  addLines(assets, 'game512_wrong', ['这不是它的影子。', '比一比形状。', '换一个试试。', '再找一找。']);
}

function addScreens(assets) {
  const night = scenery('town', { seed: 512, time: 'night' });
  assets.picture('game512_gatebg.png', night.with(titleBanner(TITLE, 'purple'), pageDotStrip(130, 'navy')));
  assets.picture('game512_gate.png', gateIcon('purple', { width: 140, height: 126 }));
  assets.sound(
    'bgmusic_game512_gate.mp3',
    music('moonlight', { lead: 'celesta', style: 'ripple', tempo: 100 }),
  );

  const tray = rect(612, 150, 'white', { radius: 30, opacity: 0.4 });
  assets.picture(
    'game512_gamebg.png',
    scenery('snow', { seed: 512, time: 'night' }).with(
      titleBanner(TITLE, 'purple'),
      hintStrip('把每张图片拖到它的影子上', 122),
      board(680, 164, 'yellow').at(400, 240),
      tray.at(400, 358, [0.5, 0]),
    ),
  );
}
