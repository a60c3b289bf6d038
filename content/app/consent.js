// The two consent dialogs, and the pages that their links open.
import { canvas, panel, roundButton, shade, textButton } from '../kit/draw.js';

// A line of a dialog holds 18 characters; the first dialog has room for five lines and the second for three.
const TEXTS = {
  yszc_yyxy_title: '隐私政策与用户协议',
  yszc_yyxy_content:
    '欢迎来到动动脑筋游乐园！请家长先阅读下面两份说明。游戏进度和孩子写的字只保存在本机；只有您主动提交的留言才可能被发送。点击“同意”即表示您接受这些内容。',
  yszc_yyxy_dianjichakan: '点击查看',
  yszc_title: '《隐私政策》',
  yszc_yyxy_ji: '及',
  yhxy_title: '《用户协议》',
  second_yszc_yhxy_title: '温馨提示',
  second_yszc_yyxy_content: '需要您同意隐私政策和用户协议，才能开始游戏。如果不同意，应用将会退出。',
};

const PRIVACY_POLICY = {
  保存在本机的内容:
    '游戏进度、最好成绩、应用的打开次数、您对本说明是否同意，以及孩子在写字板上保存的作品，都只保存在这台设备上，不会上传。',
  会发送的内容:
    '只有在留言页面点击“提交”时，应用才会把您输入的文字连同本应用的标识发送给我们；接收留言的服务器也会看到您的网络地址。' +
    '除此之外，任何内容都不会离开这台设备。请不要在留言中填写姓名、电话或住址。',
  我们不做的事: '本应用不需要注册，没有广告和统计跟踪，也不使用位置、通讯录、相机或麦克风。',
  如何删除: '删除本应用的数据文件夹，即可清除保存在本机的全部内容。',
  联系我们: '如有疑问，请家长通过主菜单的“留言”告诉我们。',
};

const USER_AGREEMENT = {
  适用对象: '本应用是为3至8岁儿童准备的益智游戏。请由家长阅读并同意本协议，并陪伴孩子使用。',
  费用: '应用内没有广告，也没有任何付费项目。',
  健康使用: '请控制每次游戏的时间，让孩子与屏幕保持距离，并经常休息眼睛。',
  留言: '欢迎提出意见和建议。请不要提交违法、伤害他人或含有个人信息的内容。',
  素材: '应用使用了以开放许可发布的字体、图形和录音，作者和许可的全文都在随应用提供的致谢文件里。',
  不同意本协议: '您可以选择“不同意”并退出应用，下次启动时我们会再次询问。',
};

const BUTTONS = {
  yszc_btn_ok: ['同意', 'green'],
  yszc_btn_cancel: ['不同意', 'grey'],
  yszc_btn_second_ok: ['同意并继续', 'green'],
  yszc_btn_second_exit: ['退出应用', 'grey'],
};

export default function (assets) {
  for (const [key, text] of Object.entries(TEXTS)) assets.text(key, text);
  for (const [name, [text, colour]] of Object.entries(BUTTONS)) {
    assets.picture(`${name}.png`, textButton(text, colour, { width: 310, height: 92 }));
  }
  assets.picture('yszc_btn_back.png', roundButton('back', 'blue'));
  assets.picture('yszc_blackbg.png', shade());
  assets.picture('yszc_bg.png', dialogPanel());
  assets.file('html/yszc/yszc_fernwoodplay.html', page('隐私政策', PRIVACY_POLICY));
  assets.file('html/yhxy/yhxy_fernwoodplay.html', page('用户协议', USER_AGREEMENT));
}

/**
 * The dialogs squeeze the panel unevenly and place it a little right of their texts, so it is drawn stretched the
 * other way, with an empty strip on its right.
 */
function dialogPanel() {
  const sheet = panel(430, 330, 'orange', { radius: 26, border: 6 }).stretch(935, 564);
  return canvas(970, 564, sheet.from(0, 0));
}

function page(title, sections) {
  const body = Object.entries(sections).map(([heading, text]) => `<h2>${heading}</h2>\n<p>${text}</p>`);
  return `<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${title} - 动动脑筋游乐园</title>
<style>
body { max-width: 40em; margin: 2em auto; padding: 0 1em; font: 18px/1.7 sans-serif; }
body { background: #fff9e9; color: #4a2f12; }
h2 { margin-bottom: 0; font-size: 1.15em; color: #b85508; }
</style>
</head>
<body>
<h1>动动脑筋游乐园${title}</h1>
${body.join('\n')}
</body>
</html>
`;
}
