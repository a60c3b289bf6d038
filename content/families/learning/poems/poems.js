// The forty poems, easiest first: twenty of five characters a line, then twenty of seven. Text and readings
// follow today's school editions. Each row is its characters, then one syllable for each.

export const POEMS = [
  {
    title: '静夜思 jìng yè sī',
    author: '李白 lǐ bái',
    lines: [
      '床前明月光 chuáng qián míng yuè guāng',
      '疑是地上霜 yí shì dì shàng shuāng',
      '举头望明月 jǔ tóu wàng míng yuè',
      '低头思故乡 dī tóu sī gù xiāng',
    ],
  },
  {
    title: '春晓 chūn xiǎo',
    author: '孟浩然 mèng hào rán',
    lines: [
      '春眠不觉晓 chūn mián bù jué xiǎo',
      '处处闻啼鸟 chù chù wén tí niǎo',
      '夜来风雨声 yè lái fēng yǔ shēng',
      '花落知多少 huā luò zhī duō shǎo',
    ],
  },
  {
    title: '悯农 mǐn nóng',
    author: '李绅 lǐ shēn',
    lines: [
      '锄禾日当午 chú hé rì dāng wǔ',
      '汗滴禾下土 hàn dī hé xià tǔ',
      '谁知盘中餐 shuí zhī pán zhōng cān',
      '粒粒皆辛苦 lì lì jiē xīn kǔ',
    ],
  },
  {
    title: '登鹳雀楼 dēng guàn què lóu',
    author: '王之涣 wáng zhī huàn',
    lines: [
      '白日依山尽 bái rì yī shān jìn',
      '黄河入海流 huáng hé rù hǎi liú',
      '欲穷千里目 yù qióng qiān lǐ mù',
      '更上一层楼 gèng shàng yì céng lóu',
    ],
  },
  {
    title: '风 fēng',
    author: '李峤 lǐ qiáo',
    lines: [
      '解落三秋叶 jiě luò sān qiū yè',
      '能开二月花 néng kāi èr yuè huā',
      '过江千尺浪 guò jiāng qiān chǐ làng',
      '入竹万竿斜 rù zhú wàn gān xié',
    ],
  },
  {
    title: '池上 chí shàng',
    author: '白居易 bái jū yì',
    lines: [
      '小娃撑小艇 xiǎo wá chēng xiǎo tǐng',
      '偷采白莲回 tōu cǎi bái lián huí',
      '不解藏踪迹 bù jiě cáng zōng jì',
      '浮萍一道开 fú píng yí dào kāi',
    ],
  },
  {
    title: '寻隐者不遇 xún yǐn zhě bú yù',
    author: '贾岛 jiǎ dǎo',
    lines: [
      '松下问童子 sōng xià wèn tóng zǐ',
      '言师采药去 yán shī cǎi yào qù',
      '只在此山中 zhǐ zài cǐ shān zhōng',
      '云深不知处 yún shēn bù zhī chù',
    ],
  },
  {
    title: '夜宿山寺 yè sù shān sì',
    author: '李白 lǐ bái',
    lines: [
      '危楼高百尺 wēi lóu gāo bǎi chǐ',
      '手可摘星辰 shǒu kě zhāi xīng chén',
      '不敢高声语 bù gǎn gāo shēng yǔ',
      '恐惊天上人 kǒng jīng tiān shàng rén',
    ],
  },
  {
    title: '梅花 méi huā',
    author: '王安石 wáng ān shí',
    lines: [
      '墙角数枝梅 qiáng jiǎo shù zhī méi',
      '凌寒独自开 líng hán dú zì kāi',
      '遥知不是雪 yáo zhī bú shì xuě',
      '为有暗香来 wèi yǒu àn xiāng lái',
    ],
  },
  {
    title: '江雪 jiāng xuě',
    author: '柳宗元 liǔ zōng yuán',
    lines: [
      '千山鸟飞绝 qiān shān niǎo fēi jué',
      '万径人踪灭 wàn jìng rén zōng miè',
      '孤舟蓑笠翁 gū zhōu suō lì wēng',
      '独钓寒江雪 dú diào hán jiāng xuě',
    ],
  },
  {
    title: '所见 suǒ jiàn',
    author: '袁枚 yuán méi',
    lines: [
      '牧童骑黄牛 mù tóng qí huáng niú',
      '歌声振林樾 gē shēng zhèn lín yuè',
      '意欲捕鸣蝉 yì yù bǔ míng chán',
      '忽然闭口立 hū rán bì kǒu lì',
    ],
  },
  {
    title: '相思 xiāng sī',
    author: '王维 wáng wéi',
    lines: [
      '红豆生南国 hóng dòu shēng nán guó',
      '春来发几枝 chūn lái fā jǐ zhī',
      '愿君多采撷 yuàn jūn duō cǎi xié',
      '此物最相思 cǐ wù zuì xiāng sī',
    ],
  },
  {
    title: '鹿柴 lù zhài',
    author: '王维 wáng wéi',
    lines: [
      '空山不见人 kōng shān bú jiàn rén',
      '但闻人语响 dàn wén rén yǔ xiǎng',
      '返景入深林 fǎn yǐng rù shēn lín',
      '复照青苔上 fù zhào qīng tái shàng',
    ],
  },
  {
    title: '独坐敬亭山 dú zuò jìng tíng shān',
    author: '李白 lǐ bái',
    lines: [
      '众鸟高飞尽 zhòng niǎo gāo fēi jìn',
      '孤云独去闲 gū yún dú qù xián',
      '相看两不厌 xiāng kàn liǎng bú yàn',
      '只有敬亭山 zhǐ yǒu jìng tíng shān',
    ],
  },
  {
    title: '江上渔者 jiāng shàng yú zhě',
    author: '范仲淹 fàn zhòng yān',
    lines: [
      '江上往来人 jiāng shàng wǎng lái rén',
      '但爱鲈鱼美 dàn ài lú yú měi',
      '君看一叶舟 jūn kàn yí yè zhōu',
      '出没风波里 chū mò fēng bō lǐ',
    ],
  },
  {
    title: '舟夜书所见 zhōu yè shū suǒ jiàn',
    author: '查慎行 zhā shèn xíng',
    lines: [
      '月黑见渔灯 yuè hēi jiàn yú dēng',
      '孤光一点萤 gū guāng yì diǎn yíng',
      '微微风簇浪 wēi wēi fēng cù làng',
      '散作满河星 sàn zuò mǎn hé xīng',
    ],
  },
  {
    title: '鸟鸣涧 niǎo míng jiàn',
    author: '王维 wáng wéi',
    lines: [
      '人闲桂花落 rén xián guì huā luò',
      '夜静春山空 yè jìng chūn shān kōng',
      '月出惊山鸟 yuè chū jīng shān niǎo',
      '时鸣春涧中 shí míng chūn jiàn zhōng',
    ],
  },
  {
    title: '宿建德江 sù jiàn dé jiāng',
    author: '孟浩然 mèng hào rán',
    lines: [
      '移舟泊烟渚 yí zhōu bó yān zhǔ',
      '日暮客愁新 rì mù kè chóu xīn',
      '野旷天低树 yě kuàng tiān dī shù',
      '江清月近人 jiāng qīng yuè jìn rén',
    ],
  },
  {
    title: '塞下曲 sài xià qǔ',
    author: '卢纶 lú lún',
    lines: [
      '月黑雁飞高 yuè hēi yàn fēi gāo',
      '单于夜遁逃 chán yú yè dùn táo',
      '欲将轻骑逐 yù jiāng qīng qí zhú',
      '大雪满弓刀 dà xuě mǎn gōng dāo',
    ],
  },
  {
    title: '夏日绝句 xià rì jué jù',
    author: '李清照 lǐ qīng zhào',
    lines: [
      '生当作人杰 shēng dāng zuò rén jié',
      '死亦为鬼雄 sǐ yì wéi guǐ xióng',
      '至今思项羽 zhì jīn sī xiàng yǔ',
      '不肯过江东 bù kěn guò jiāng dōng',
    ],
  },
  {
    title: '咏柳 yǒng liǔ',
    author: '贺知章 hè zhī zhāng',
    lines: [
      '碧玉妆成一树高 bì yù zhuāng chéng yí shù gāo',
      '万条垂下绿丝绦 wàn tiáo chuí xià lǜ sī tāo',
      '不知细叶谁裁出 bù zhī xì yè shuí cái chū',
      '二月春风似剪刀 èr yuè chūn fēng sì jiǎn dāo',
    ],
  },
  {
    title: '村居 cūn jū',
    author: '高鼎 gāo dǐng',
    lines: [
      '草长莺飞二月天 cǎo zhǎng yīng fēi èr yuè tiān',
      '拂堤杨柳醉春烟 fú dī yáng liǔ zuì chūn yān',
      '儿童散学归来早 ér tóng sàn xué guī lái zǎo',
      '忙趁东风放纸鸢 máng chèn dōng fēng fàng zhǐ yuān',
    ],
  },
  {
    title: '小池 xiǎo chí',
    author: '杨万里 yáng wàn lǐ',
    lines: [
      '泉眼无声惜细流 quán yǎn wú shēng xī xì liú',
      '树阴照水爱晴柔 shù yīn zhào shuǐ ài qíng róu',
      '小荷才露尖尖角 xiǎo hé cái lù jiān jiān jiǎo',
      '早有蜻蜓立上头 zǎo yǒu qīng tíng lì shàng tóu',
    ],
  },
  {
    title: '赠汪伦 zèng wāng lún',
    author: '李白 lǐ bái',
    lines: [
      '李白乘舟将欲行 lǐ bái chéng zhōu jiāng yù xíng',
      '忽闻岸上踏歌声 hū wén àn shàng tà gē shēng',
      '桃花潭水深千尺 táo huā tán shuǐ shēn qiān chǐ',
      '不及汪伦送我情 bù jí wāng lún sòng wǒ qíng',
    ],
  },
  {
    title: '望庐山瀑布 wàng lú shān pù bù',
    author: '李白 lǐ bái',
    lines: [
      '日照香炉生紫烟 rì zhào xiāng lú shēng zǐ yān',
      '遥看瀑布挂前川 yáo kàn pù bù guà qián chuān',
      '飞流直下三千尺 fēi liú zhí xià sān qiān chǐ',
      '疑是银河落九天 yí shì yín hé luò jiǔ tiān',
    ],
  },
  {
    title: '绝句 jué jù',
    author: '杜甫 dù fǔ',
    lines: [
      '两个黄鹂鸣翠柳 liǎng gè huáng lí míng cuì liǔ',
      '一行白鹭上青天 yì háng bái lù shàng qīng tiān',
      '窗含西岭千秋雪 chuāng hán xī lǐng qiān qiū xuě',
      '门泊东吴万里船 mén bó dōng wú wàn lǐ chuán',
    ],
  },
  {
    title: '早发白帝城 zǎo fā bái dì chéng',
    author: '李白 lǐ bái',
    lines: [
      '朝辞白帝彩云间 zhāo cí bái dì cǎi yún jiān',
      '千里江陵一日还 qiān lǐ jiāng líng yí rì huán',
      '两岸猿声啼不住 liǎng àn yuán shēng tí bú zhù',
      '轻舟已过万重山 qīng zhōu yǐ guò wàn chóng shān',
    ],
  },
  {
    title: '山行 shān xíng',
    author: '杜牧 dù mù',
    lines: [
      '远上寒山石径斜 yuǎn shàng hán shān shí jìng xié',
      '白云生处有人家 bái yún shēng chù yǒu rén jiā',
      '停车坐爱枫林晚 tíng chē zuò ài fēng lín wǎn',
      '霜叶红于二月花 shuāng yè hóng yú èr yuè huā',
    ],
  },
  {
    title: '清明 qīng míng',
    author: '杜牧 dù mù',
    lines: [
      '清明时节雨纷纷 qīng míng shí jié yǔ fēn fēn',
      '路上行人欲断魂 lù shàng xíng rén yù duàn hún',
      '借问酒家何处有 jiè wèn jiǔ jiā hé chù yǒu',
      '牧童遥指杏花村 mù tóng yáo zhǐ xìng huā cūn',
    ],
  },
  {
    title: '元日 yuán rì',
    author: '王安石 wáng ān shí',
    lines: [
      '爆竹声中一岁除 bào zhú shēng zhōng yí suì chú',
      '春风送暖入屠苏 chūn fēng sòng nuǎn rù tú sū',
      '千门万户曈曈日 qiān mén wàn hù tóng tóng rì',
      '总把新桃换旧符 zǒng bǎ xīn táo huàn jiù fú',
    ],
  },
  {
    title: '回乡偶书 huí xiāng ǒu shū',
    author: '贺知章 hè zhī zhāng',
    lines: [
      '少小离家老大回 shào xiǎo lí jiā lǎo dà huí',
      '乡音无改鬓毛衰 xiāng yīn wú gǎi bìn máo shuāi',
      '儿童相见不相识 ér tóng xiāng jiàn bù xiāng shí',
      '笑问客从何处来 xiào wèn kè cóng hé chù lái',
    ],
  },
  {
    title: '小儿垂钓 xiǎo ér chuí diào',
    author: '胡令能 hú lìng néng',
    lines: [
      '蓬头稚子学垂纶 péng tóu zhì zǐ xué chuí lún',
      '侧坐莓苔草映身 cè zuò méi tái cǎo yìng shēn',
      '路人借问遥招手 lù rén jiè wèn yáo zhāo shǒu',
      '怕得鱼惊不应人 pà dé yú jīng bú yìng rén',
    ],
  },
  {
    title: '望天门山 wàng tiān mén shān',
    author: '李白 lǐ bái',
    lines: [
      '天门中断楚江开 tiān mén zhōng duàn chǔ jiāng kāi',
      '碧水东流至此回 bì shuǐ dōng liú zhì cǐ huí',
      '两岸青山相对出 liǎng àn qīng shān xiāng duì chū',
      '孤帆一片日边来 gū fān yí piàn rì biān lái',
    ],
  },
  {
    title: '题西林壁 tí xī lín bì',
    author: '苏轼 sū shì',
    lines: [
      '横看成岭侧成峰 héng kàn chéng lǐng cè chéng fēng',
      '远近高低各不同 yuǎn jìn gāo dī gè bù tóng',
      '不识庐山真面目 bù shí lú shān zhēn miàn mù',
      '只缘身在此山中 zhǐ yuán shēn zài cǐ shān zhōng',
    ],
  },
  {
    title: '枫桥夜泊 fēng qiáo yè bó',
    author: '张继 zhāng jì',
    lines: [
      '月落乌啼霜满天 yuè luò wū tí shuāng mǎn tiān',
      '江枫渔火对愁眠 jiāng fēng yú huǒ duì chóu mián',
      '姑苏城外寒山寺 gū sū chéng wài hán shān sì',
      '夜半钟声到客船 yè bàn zhōng shēng dào kè chuán',
    ],
  },
  {
    title: '望洞庭 wàng dòng tíng',
    author: '刘禹锡 liú yǔ xī',
    lines: [
      '湖光秋月两相和 hú guāng qiū yuè liǎng xiāng hé',
      '潭面无风镜未磨 tán miàn wú fēng jìng wèi mó',
      '遥望洞庭山水翠 yáo wàng dòng tíng shān shuǐ cuì',
      '白银盘里一青螺 bái yín pán lǐ yì qīng luó',
    ],
  },
  {
    title: '惠崇春江晚景 huì chóng chūn jiāng wǎn jǐng',
    author: '苏轼 sū shì',
    lines: [
      '竹外桃花三两枝 zhú wài táo huā sān liǎng zhī',
      '春江水暖鸭先知 chūn jiāng shuǐ nuǎn yā xiān zhī',
      '蒌蒿满地芦芽短 lóu hāo mǎn dì lú yá duǎn',
      '正是河豚欲上时 zhèng shì hé tún yù shàng shí',
    ],
  },
  {
    title: '饮湖上初晴后雨 yǐn hú shàng chū qíng hòu yǔ',
    author: '苏轼 sū shì',
    lines: [
      '水光潋滟晴方好 shuǐ guāng liàn yàn qíng fāng hǎo',
      '山色空蒙雨亦奇 shān sè kōng méng yǔ yì qí',
      '欲把西湖比西子 yù bǎ xī hú bǐ xī zǐ',
      '淡妆浓抹总相宜 dàn zhuāng nóng mǒ zǒng xiāng yí',
    ],
  },
  {
    title: '九月九日忆山东兄弟 jiǔ yuè jiǔ rì yì shān dōng xiōng dì',
    author: '王维 wáng wéi',
    lines: [
      '独在异乡为异客 dú zài yì xiāng wéi yì kè',
      '每逢佳节倍思亲 měi féng jiā jié bèi sī qīn',
      '遥知兄弟登高处 yáo zhī xiōng dì dēng gāo chù',
      '遍插茱萸少一人 biàn chā zhū yú shǎo yì rén',
    ],
  },
  {
    title: '黄鹤楼送孟浩然之广陵 huáng hè lóu sòng mèng hào rán zhī guǎng líng',
    author: '李白 lǐ bái',
    lines: [
      '故人西辞黄鹤楼 gù rén xī cí huáng hè lóu',
      '烟花三月下扬州 yān huā sān yuè xià yáng zhōu',
      '孤帆远影碧空尽 gū fān yuǎn yǐng bì kōng jìn',
      '唯见长江天际流 wéi jiàn cháng jiāng tiān jì liú',
    ],
  },
];
