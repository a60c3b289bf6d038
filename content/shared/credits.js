// Other people's work that the assets are made from, with the licence texts that it asks us to pass on.
import fs from 'node:fs';
import { soundCredits } from '../kit/sound/render.js';

const COMMON_LICENCES = '/usr/share/common-licenses';

const CREDITS = [
  {
    title: 'Animals and things: Noto Emoji, by Google Inc.; cropped, recoloured and combined',
    licence: 'Apache-2.0',
    licenceFile: `${COMMON_LICENCES}/Apache-2.0`,
  },
  {
    title: 'Font (fonts/huawenyuanti.ttf) and lettering: LXGW WenKai Bold, unchanged but for its file name',
    licence: 'OFL-1.1',
    licenceFile: '/usr/share/doc/fonts-lxgw-wenkai/copyright',
  },
  {
    title: 'Stroke order: Hanzi Writer data, from fonts by Arphic Technology Co., Ltd.; redrawn as pictures',
    licence: 'Arphic Public License',
    licenceFile: packageFile('hanzi-writer-data/ARPHICPL.TXT'),
  },
  {
    title: 'English pronunciations: the CMU Pronouncing Dictionary, by Carnegie Mellon University',
    licence: 'ISC, as packaged',
    licenceFile: packageFile('cmu-pronouncing-dictionary/license'),
  },
  ...soundCredits,
];

export default function (assets) {
  const entries = CREDITS.map(({ title, licence, licenceFile }, i) => {
    const name = `licence-${i + 1}.txt`;
    assets.file(`credits/${name}`, fullText(licenceFile));
    return `${title}\n  ${licence}: see ${name}\n`;
  });
  assets.file(
    'credits/CREDITS.txt',
    ['Puzzle Park is made with the work of others:\n', ...entries].join('\n'),
  );
}

function packageFile(name) {
  return new URL(`../node_modules/${name}`, import.meta.url);
}

/** Debian's copyright files only point at the common licences, so those are appended. */
function fullText(licenceFile) {
  const text = fs.readFileSync(licenceFile, 'utf8');
  const cited = new Set(text.match(new RegExp(`${COMMON_LICENCES}/[\\w.-]*\\w`, 'g')));
  const appended = [...cited]
    .filter((file) => fs.existsSync(file))
    .map((file) => fs.readFileSync(file, 'utf8'));
  return [text, ...appended].join('\n\n');
}
