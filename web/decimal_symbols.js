// Made by tools/web/decimal_symbols.mjs from the locale data of Chromium 156.0.8078.159: the decimal
// symbol its number format writes for each of its locales when that locale is the browser's language,
// by the locale that plural rules resolve there. tests/web/decimal_symbols.test.js checks it against
// the browser under test.
const TAGS_BY_SYMBOL = {
  ".":
    "ak ak-GH am am-ET an ar ar-001 ar-AE ar-EH as as-IN ast ast-ES az az-AZ az-Latn az-Latn-AZ " +
    "be be-BY bho bho-IN bm bm-ML bn bn-BD bn-IN br br-FR bs bs-BA bs-Latn bs-Latn-BA ceb " +
    "ceb-PH chr chr-US ckb ckb-IQ ckb-IR cy cy-GB de-CH de-LI doi doi-IN ee ee-GH ee-TG en " +
    "en-001 en-150 en-AE en-AG en-AI en-AS en-AU en-BB en-BI en-BM en-BS en-BW en-BZ en-CA " +
    "en-CC en-CH en-CK en-CM en-CX en-CY en-DG en-DM en-ER en-FJ en-FK en-FM en-GB en-GD en-GG " +
    "en-GH en-GI en-GM en-GS en-GU en-GY en-HK en-IE en-IL en-IM en-IN en-IO en-JE en-JM en-JP " +
    "en-KE en-KI en-KN en-KY en-LC en-LR en-LS en-MG en-MH en-MO en-MP en-MS en-MT en-MU en-MV " +
    "en-MW en-MY en-NA en-NF en-NG en-NR en-NU en-NZ en-PG en-PH en-PK en-PN en-PR en-PW en-RW " +
    "en-SB en-SC en-SD en-SG en-SH en-SL en-SS en-SX en-SZ en-TC en-TK en-TO en-TT en-TV en-TZ " +
    "en-UG en-UM en-US en-VC en-VG en-VI en-VU en-WS en-ZM en-ZW eo eo-001 es-419 es-BR es-BZ " +
    "es-CU es-DO es-GT es-HN es-MX es-NI es-PA es-PE es-PR es-SV es-US eu eu-ES fil fil-PH fo " +
    "fo-DK fo-FO fy fy-NL ga ga-GB ga-IE gd gd-GB gl gl-ES gu gu-IN ha ha-GH ha-NE ha-NG haw " +
    "haw-US he he-IL hi hi-IN hi-Latn hi-Latn-IN hy hy-AM ia ia-001 ig ig-NG is is-IS it-CH ja " +
    "ja-JP jv jv-ID ka ka-GE kk kk-Arab kk-Arab-CN kk-Cyrl kk-Cyrl-KZ kk-KZ km km-KH kn kn-IN " +
    "ko ko-CN ko-KP ko-KR kok kok-Deva kok-Deva-IN kok-Latn kok-Latn-IN ku ku-Latn ku-Latn-IQ " +
    "ku-Latn-SY ku-Latn-TR ku-SY ku-TR ky ky-KG lb lb-LU lg lg-UG ln ln-AO ln-CD ln-CF ln-CG lo " +
    "lo-LA mai mai-IN mg mg-MG mi mi-NZ mk mk-MK ml ml-IN mn mn-MN mni mni-Beng mni-Beng-IN " +
    "mni-IN mr mr-IN ms ms-MY ms-SG mt mt-MT my my-MM ne ne-IN ne-NP nso nso-ZA oc oc-ES oc-FR " +
    "om om-ET om-KE or or-IN pa pa-Guru pa-Guru-IN pa-IN ps ps-AF ps-PK qu qu-EC qu-PE rm rm-CH " +
    "rw rw-RW sa sa-IN sd sd-Arab sd-Arab-PK sd-Deva sd-Deva-IN sd-IN sd-PK si si-LK sn sn-ZW " +
    "so so-DJ so-ET so-KE so-SO sq sq-AL sq-MK sq-XK st st-LS st-ZA su su-ID su-Latn su-Latn-ID " +
    "sw sw-KE sw-TZ sw-UG ta ta-IN ta-LK ta-MY ta-SG te te-IN tg tg-TJ th th-TH ti ti-ER ti-ET " +
    "tk tk-TM tn tn-BW tn-ZA to to-TO tt tt-RU ug ug-CN ur ur-PK uz uz-Latn uz-Latn-UZ uz-UZ wa " +
    "wo wo-SN xh xh-ZA yi yi-UA yo yo-BJ yo-NG zh zh-CN zh-HK zh-Hans zh-Hans-CN zh-Hans-HK " +
    "zh-Hans-MO zh-Hans-MY zh-Hans-SG zh-Hant zh-Hant-HK zh-Hant-MO zh-Hant-MY zh-Hant-TW zh-MO " +
    "zh-SG zh-TW zu zu-ZA ",
  ",":
    "af af-NA af-ZA ar-DZ ar-LY ar-MA ar-TN az-Cyrl az-Cyrl-AZ bg bg-BG bs-Cyrl bs-Cyrl-BA ca " +
    "ca-AD ca-ES ca-FR ca-IT cs cs-CZ da da-DK da-GL de de-AT de-BE de-DE de-IT de-LU el el-CY " +
    "el-GR en-AT en-BE en-CZ en-DE en-DK en-EE en-ES en-FI en-FR en-GE en-HU en-ID en-IT en-LT " +
    "en-LV en-NL en-NO en-PL en-PT en-RO en-SE en-SI en-SK en-UA en-ZA es es-AR es-BO es-CL " +
    "es-CO es-CR es-EA es-EC es-ES es-GQ es-IC es-PH es-PY es-UY es-VE et et-EE fi fi-FI fr " +
    "fr-BE fr-BF fr-BI fr-BJ fr-BL fr-CA fr-CD fr-CF fr-CG fr-CH fr-CI fr-CM fr-DJ fr-DZ fr-FR " +
    "fr-GA fr-GF fr-GN fr-GP fr-GQ fr-HT fr-KM fr-LU fr-MA fr-MC fr-MF fr-MG fr-ML fr-MQ fr-MR " +
    "fr-MU fr-NC fr-NE fr-PF fr-PM fr-RE fr-RW fr-SC fr-SN fr-SY fr-TD fr-TG fr-TN fr-VU fr-WF " +
    "fr-YT hr hr-BA hr-HR hu hu-HU id id-ID it it-IT it-SM it-VA lt lt-LT lv lv-LV ms-BN ms-ID " +
    "nb nb-NO nb-SJ nl nl-AW nl-BE nl-BQ nl-CW nl-NL nl-SR nl-SX nn nn-NO no no-NO pl pl-PL pt " +
    "pt-AO pt-BR pt-CH pt-CV pt-GQ pt-GW pt-LU pt-MO pt-MZ pt-PT pt-ST pt-TL qu-BO ro ro-MD " +
    "ro-RO ru ru-BY ru-KG ru-KZ ru-MD ru-RU ru-UA sh sh-BA sh-CS sh-YU sk sk-SK sl sl-SI sr " +
    "sr-BA sr-Cyrl sr-Cyrl-BA sr-Cyrl-ME sr-Cyrl-RS sr-Cyrl-XK sr-Latn sr-Latn-BA sr-Latn-ME " +
    "sr-Latn-RS sr-Latn-XK sr-ME sr-RS sr-XK sv sv-AX sv-FI sv-SE sw-CD tr tr-CY tr-TR uk uk-UA " +
    "uz-Cyrl uz-Cyrl-UZ vi vi-VN ",
  "٫":
    "ar-BH ar-DJ ar-EG ar-ER ar-IL ar-IQ ar-JO ar-KM ar-KW ar-LB ar-MR ar-OM ar-PS ar-QA ar-SA " +
    "ar-SD ar-SO ar-SS ar-SY ar-TD ar-YE fa fa-AF fa-IR pa-Arab pa-Arab-PK pa-PK ur-IN uz-AF " +
    "uz-Arab uz-Arab-AF ",
};

export const DECIMAL_SYMBOLS = new Map(Object.entries(TAGS_BY_SYMBOL).flatMap(
  ([symbol, tags]) => tags.trim().split(" ").map((tag) => [tag, symbol])));
