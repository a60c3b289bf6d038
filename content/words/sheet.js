// node content/words/sheet.js OUT.png TOPIC...: draws the words of these topics with their names, for checking.
import fs from 'node:fs';
import { grid, lettering, rect } from '../kit/draw.js';
import { encodePicture } from '../kit/draw/raster.js';
import { topic } from './index.js';

function cell(word) {
  const captions = [`${word.chinese} ${word.pinyin}`, `${word.id}${word.call ? ' ♪' : ''}`, `[${word.ipa}]`];
  return rect(140, 160, '#cfe0f0').with(
    word.picture(96).at(70, 52),
    captions.map((text, i) =>
      lettering(text, { size: 16 })
        .within(134, 20)
        .at(70, 112 + i * 19),
    ),
  );
}

const [file, ...topics] = process.argv.slice(2);
const sheet = grid(topics.flatMap(topic).map(cell), 11, { gap: 2, align: 0 });
fs.writeFileSync(file, encodePicture(sheet.toSvg(), '.png'));
