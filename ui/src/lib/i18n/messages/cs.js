import conversationExportTexts from '$lib/copilot/messages/export.cs.js';
import gating from '$lib/gates/messages/cs.js';
import embedding from '$lib/embedding/messages/cs.js';
import plotTexts from '$lib/figures/messages/cs.js';
import plotDrawingTexts from '$lib/plots/messages/cs.js';
import proliferationTexts from '$lib/proliferation/messages/cs.js';
import graphTexts from '$lib/graph/messages/cs.js';
import statsTexts from '$lib/stats/messages/cs.js';
import workspaceFiles from '$lib/workspace/messages/cs.js';
import startTexts from '$lib/start/messages/cs.js';
import correlationTexts from '$lib/correlation/messages/cs.js';
import doseResponseTexts from '$lib/doseResponse/messages/cs.js';
import aiTexts from '$lib/ai/messages/cs.js';
import px9Texts from '$lib/px9/messages/cs.js';
import copilotTexts from '$lib/copilot/messages/cs.js';
import tutorTexts from '$lib/tutor/messages/cs.js';
import aiPanelsTexts from '$lib/aiPanels/messages/cs.js';
import paletteTexts from '$lib/palette/messages/cs.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – profesionální analýza průtokové cytometrie',
    unsaved: {
      title: 'Neuložené změny',
      message: 'Máte neuložené změny. Co chcete udělat?',
      save: 'Uložit',
      dontSave: 'Neukládat',
      cancel: 'Zrušit',
      beforeUpdate: 'Instalace aktualizace zavře Quarivent FCS. Chcete nejprve uložit svou práci?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Zrušit',
    close: 'Zavřít',
    save: 'Uložit',
    dontSave: 'Neukládat',
    yes: 'Ano',
    no: 'Ne',
    copy: 'Kopírovat',
    copied: 'Zkopírováno',
    clear: 'Vymazat',
    dismiss: 'Zavřít',
    export: 'Exportovat'
  },
  menu: {
    file: 'Soubor',
    view: 'Zobrazit',
    help: 'Nápověda',
    preferences: 'Předvolby…',
    quit: 'Ukončit',
    darkTheme: 'Tmavý motiv',
    lightTheme: 'Světlý motiv',
    showStatistics: 'Zobrazit panel statistik',
    hideStatistics: 'Skrýt panel statistik',
    checkForUpdates: 'Vyhledat aktualizace',
    version: 'Verze {version}'
  },
  sidebar: {
    label: 'Soubory a gaty',
    files: 'Soubory',
    gates: 'Gaty',
    noFiles: 'Žádné otevřené soubory',
    noGates: 'Žádné definované gaty',
    fileCount: { zero: 'Žádné soubory', one: '{count} soubor', few: '{count} soubory', many: '{count} souboru', other: '{count} souborů' },
    gateCount: { zero: 'Žádné gaty', one: '{count} gate', few: '{count} gaty', many: '{count} gatu', other: '{count} gatů' }
  },
  plots: {
    area: 'Grafy',
    empty: 'Otevřete soubor FCS a zobrazte jeho události.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Statistiky',
    collapse: 'Sbalit panel statistik',
    expand: 'Rozbalit panel statistik',
    resetHeight: 'Obnovit výšku',
    resetHeightTip: 'Obnovit výšku panelu',
    resize: 'Změnit velikost panelu statistik',
    empty: 'Statistiky se zobrazí zde, jakmile budou otevřeny soubory a nakresleny gaty.'
  },
  preferences: {
    title: 'Předvolby',
    language: 'Jazyk',
    systemLanguage: 'Jazyk systému ({language})',
    useSystemLanguage: 'Použít jazyk systému',
    theme: 'Motiv',
    themeDark: 'Tmavý',
    themeLight: 'Světlý',
    themeSystem: 'Systém',
    plots: 'Grafy',
    maxEvents: 'Události na bodový graf',
    histogramBins: 'Třídy histogramu',
    workspace: 'Pracovní prostor',
    autoSave: 'Automatické ukládání',
    autoSaveOff: 'Vypnuto',
    autoSaveSeconds: { one: 'Každou sekundu', few: 'Každé {count} sekundy', many: 'Každých {count} sekundy', other: 'Každých {count} sekund' },
    export: 'Export obrázků',
    dpi: 'Rozlišení',
    dpi72: '72 DPI (obrazovka)',
    dpi150: '150 DPI (koncept)',
    dpi300: '300 DPI (tisk)',
    background: 'Pozadí',
    backgroundTransparent: 'Průhledné',
    backgroundWhite: 'Bílé',
    backgroundBlack: 'Černé',
    updates: 'Aktualizace',
    autoCheckUpdates: 'Automaticky vyhledávat aktualizace',
    resetDefaults: 'Obnovit výchozí'
  },
  language: {
    availableIn: 'Quarivent FCS je nyní k dispozici v jazyce {language}.',
    changeAnyTime: 'Jazyk můžete kdykoli změnit v Předvolbách.',
    keepEnglish: 'Ponechat angličtinu',
    switchTo: 'Přepnout na {language}'
  },
  update: {
    downloading: 'Stahuje se {version}',
    downloadingKeepWorking: 'Stahuje se… – můžete pokračovat v práci.',
    percentKeepWorking: '{percent} % – můžete pokračovat v práci.',
    upToDateTitle: 'Máte nejnovější verzi',
    upToDateBody: 'Novější verze není k dispozici.',
    checkFailedTitle: 'Aktualizace se nepodařilo vyhledat',
    downloadFailedTitle: 'Aktualizaci se nepodařilo stáhnout',
    installFailedTitle: 'Aktualizaci se nepodařilo nainstalovat',
    offlineHint: 'Na počítači bez přístupu k internetu se to dá očekávat.',
    installFailedHint: 'Nic se nezměnilo. Můžete to zkusit znovu přes Vyhledat aktualizace.',
    installingTitle: 'Instaluje se {version}',
    installingBody: 'Quarivent FCS se po dokončení instalace zavře a znovu spustí.',
    readyTitle: 'Verze {version} je připravena k instalaci',
    readyBody:
      'Byla stažena a ověřena; zatím není nic nainstalováno. Instalace zavře Quarivent FCS a znovu ho spustí – nejprve budete vyzváni k uložení neuložené práce.',
    availableTitle: 'Je k dispozici verze {version}',
    availableBody:
      'Aktualizace je podepsána společností Quarivent a před instalací se ověří. Stahuje se na pozadí; o okamžiku instalace rozhodujete vy.',
    later: 'Později',
    installAndRestart: 'Instalovat a restartovat',
    notNow: 'Teď ne',
    download: 'Stáhnout'
  },
  dialog: {
    prompt: 'Zadejte hodnotu'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Otevřít soubory FCS…',
      title: 'Otevřít soubory FCS',
      progress: 'Otevírá se {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Žádné otevřené soubory',
      deleteGroupTip: 'Smazat skupinu',
      dragHere: 'Přetáhněte vzorky sem',
      newGroupButton: '+ Nová skupina',
      newGroup: { title: 'Nová skupina', label: 'Název skupiny', placeholder: 'např. Kontroly den 0', create: 'Vytvořit' },
      selected: 'Vybráno: {count}',
      selectAll: 'Vše',
      selectAllTip: 'Vybrat vše',
      selectNone: 'Nic',
      selectNoneTip: 'Zrušit výběr',
      applyGates: 'Použít gaty',
      applyGatesTip: 'Vyhodnotit všechny gaty na vybraných souborech',
      applyingGates: 'Používá se…',
      applyComp: 'Použít komp.',
      applyCompTip: 'Použít kompenzační matici aktivního souboru na vybrané soubory a zapnout u nich kompenzaci',
      applyCompSkipped: 'Nepoužito na {files}: matice uvádí kanály, které tyto soubory nemají.',
      close: 'Zavřít',
      closeTip: 'Zavřít vybrané soubory',
      cancelBatchTip: 'Zrušit dávkovou operaci',
      cancelling: 'Ruší se…',
      confirmCloseTitle: 'Zavřít soubory',
      confirmClose: {
        one: 'Zavřít {count} vybraný soubor?',
        few: 'Zavřít {count} vybrané soubory?',
        many: 'Zavřít {count} vybraného souboru?',
        other: 'Zavřít {count} vybraných souborů?'
      },
      dropToUngroup: 'Pusťte sem pro odebrání ze skupiny',
      menu: {
        moveToGroup: 'Přesunout do skupiny',
        noGroups: 'Zatím žádné skupiny',
        newGroup: '+ Nová skupina…',
        removeFromGroup: 'Odebrat ze skupiny'
      }
    },
    fileItem: {
      renameTip: 'Dvojklikem přejmenujete',
      events: { one: '{n} událost', few: '{n} události', many: '{n} události', other: '{n} událostí' },
      closeTip: 'Zavřít soubor',
      compOn: 'Komp',
      compOnTip: 'Kompenzace je pro tento soubor zapnutá: jeho grafy, počty, statistiky a exporty používají jeho matici.',
      compEdited: 'Komp*',
      compEditedTip:
        'Kompenzace je pro tento soubor zapnutá s maticí, která není jeho vlastní akviziční maticí: upravenou, importovanou, vypočtenou nebo převzatou z jiného souboru.',
      compMismatch: 'Komp ⚠',
      compMismatchTip:
        'Kompenzace je pro tento soubor zapnutá, ale jeho matice uvádí kanály, které soubor nemá, takže jeho počty a statistiky nelze vypočítat. Vypněte pro tento soubor kompenzaci, nebo použijte matici, která k němu pasuje.',
      compUnreadable: 'Bez komp.',
      compUnreadableTip: 'Matici spilloveru tohoto souboru nelze přečíst: {reason}. Kompenzace se nepoužije.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'počet kanálů „{value}“ není celé číslo',
        wrongEntryCount: 'uvádí {n} kanálů, což vyžaduje {expected} položek, ale má jich {actual}',
        nonNumeric: 'koeficient „{value}“ není číslo',
        unknownChannel: 'kanál „{channel}“ není parametrem tohoto souboru',
        duplicateChannel: 'kanál „{channel}“ je uveden dvakrát',
        legacyComp: 'je uložena pouze v zastaralém klíčovém slově $COMP, které není podporováno'
      },
      spilloverUnreadableFallback: 'Matici spilloveru v tomto souboru ({keyword}) nelze přečíst: {reason}. Místo ní se použije {other}.',
      spilloverUnreadable: 'Matici spilloveru v tomto souboru ({keyword}) nelze přečíst: {reason}. Kompenzace nebyla použita.',
      legacyComp:
        'Tento soubor ukládá kompenzaci pouze v zastaralém klíčovém slově $COMP, které není podporováno. Kompenzace nebyla použita.',
      keywordsDefaulted: 'Některá klíčová slova parametrů tohoto souboru chybějí nebo je nelze přečíst, proto byly použity výchozí hodnoty: {entries}.',
      keywordMissing: 'parametr {parameter} ({name}): {keyword} chybí, použije se {used}',
      keywordUnreadable: 'parametr {parameter} ({name}): {keyword} „{value}“ nelze přečíst, použije se {used}',
      multipleDataSets: 'Datové sady v tomto souboru: {count}. Čte se jen první; ostatní jsou vynechány.',
      nextDataUnreadable: 'Klíčové slovo $NEXTDATA datové sady {dataSet} („{value}“) není celé číslo, takže další datové sady nelze najít. Čte se jen první datová sada.',
      nextDataPastEnd: 'Klíčové slovo $NEXTDATA datové sady {dataSet} („{value}“) ukazuje za konec souboru (velikost souboru: {size} B), takže další datové sady nelze najít. Čte se jen první datová sada.',
      nextDataInside: 'Klíčové slovo $NEXTDATA datové sady {dataSet} („{value}“) ukazuje zpět dovnitř téže datové sady, takže další datové sady nelze najít. Čte se jen první datová sada.',
      nextDataNoDataSet: 'Klíčové slovo $NEXTDATA datové sady {dataSet} („{value}“) ukazuje na bajt {offset}, kde nelze přečíst žádnou datovou sadu, takže další datové sady nelze najít. Čte se jen první datová sada.'
    },
    fileInfo: {
      file: 'Soubor:',
      events: 'Události:',
      parameters: 'Parametry:',
      edit: 'Upravit',
      editTip: 'Upravit názvy parametrů',
      keywords: 'Klíčová slova',
      keywordsTip: 'Zobrazit klíčová slova/metadata FCS',
      compensation: 'Komp:',
      compOn: 'ZAP',
      compOff: 'VYP',
      sample: 'Vzorek:'
    },
    parameterEditor: {
      title: 'Upravit názvy parametrů',
      template: 'Šablona: {name}',
      applyTemplate: 'Použít šablonu…',
      saveAsTemplate: 'Uložit jako šablonu',
      templateName: 'Název šablony',
      clearAll: 'Vymazat vše',
      index: '#',
      detector: 'Detektor ($PnN)',
      marker: 'Marker ($PnS)',
      displayName: 'Zobrazovaný název',
      applyChanges: 'Použít změny'
    },
    metadata: {
      title: 'Klíčová slova FCS',
      loading: 'Načítají se klíčová slova…',
      count: { one: '{count} klíčové slovo', few: '{count} klíčová slova', many: '{count} klíčového slova', other: '{count} klíčových slov' },
      filterPlaceholder: 'Filtrovat klíčová slova…',
      keyword: 'Klíčové slovo',
      value: 'Hodnota',
      showing: 'Zobrazeno {shown} z {total}',
      noMatch: 'Filtru „{filter}“ neodpovídá žádné klíčové slovo'
    }
  },
  compensation: {
    panel: { title: 'Kompenzace', show: 'Kompenzace', showTip: 'Zobrazit nebo skrýt panel kompenzace' },
    fileFilters: { fcs: 'Soubory FCS', matrix: 'Kompenzační matice', all: 'Všechny soubory' },
    matrix: {
      on: 'Komp ZAP',
      off: 'Komp VYP',
      toggleTitle: 'Přepnout kompenzaci',
      singularTitle: 'Matice je singulární (nelze ji invertovat)',
      singular: 'Singulární matice',
      sliders: 'Posuvníky',
      slidersTitle: 'Přepnout zobrazení posuvníků pro jemné doladění',
      auto: 'Auto',
      autoTitle: 'Vypočítat z jednobarevných kontrol',
      export: 'Exportovat',
      exportTitle: 'Exportovat kompenzační matici do CSV',
      import: 'Importovat',
      importTitle: 'Importovat kompenzační matici z CSV',
      reset: 'Obnovit',
      resetTitle: 'Obnovit na jednotkovou matici (bez kompenzace)',
      diagonalTitle: 'Diagonála (vždy 1,0)',
      cellTitle: 'Spillover {from} → {to}: kliknutím upravíte',
      loading: 'Načítá se kompenzační matice...',
      noMatrix: 'V tomto souboru nebyla nalezena žádná kompenzační matice.',
      calculateFromControls: 'Vypočítat z kontrol',
      importFromFile: 'Importovat ze souboru',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Použít na všechny otevřené soubory',
      title: 'Zkopírovat aktuální matici tohoto souboru se zapnutou kompenzací do každého otevřeného souboru, k jehož kanálům pasuje',
      changed: 'Použito na: {files}.',
      skipped: 'Přeskočeno, matice uvádí kanály, které tyto soubory nemají: {files}.'
    },
    auto: {
      title: 'Automatická kompenzace',
      modeSingleStain: 'Jednobarevné',
      modeFmo: 'Kontroly FMO',
      singleStainControls: 'Jednobarevné kontroly',
      addControls: '+ Přidat kontroly',
      singleStainEmpty: 'Přidejte jednobarevné kontroly jako soubory FCS, jednu na fluorochrom',
      unstained: 'Nebarvená kontrola (volitelná)',
      addUnstained: '+ Přidat nebarvenou kontrolu',
      positivePercent: 'Pozitivní % (horní)',
      negativePercent: 'Negativní % (dolní)',
      calculating: 'Počítá se...',
      calculateSpillover: 'Vypočítat matici spilloveru',
      computedMatrix: 'Vypočtená matice spilloveru',
      diagnostics: 'Diagnostika',
      columns: {
        channel: 'Kanál',
        pos: 'Poz',
        neg: 'Neg',
        posMfi: 'Poz MFI',
        negMfi: 'Neg MFI',
        stainIndex: 'Index barvení',
        median: 'Medián',
        spread: 'Rozptyl (rSD)',
        gateBoundary: 'Hranice gatu',
        quality: 'Kvalita'
      },
      applyToWorkspace: 'Použít v pracovním prostoru',
      discard: 'Zahodit',
      fmoFiles: 'Soubory kontrol FMO',
      addFmo: '+ Přidat kontroly FMO',
      fmoHint: 'Každá zkumavka FMO obsahuje všechny fluorochromy KROMĚ jednoho. U každého souboru vyberte chybějící kanál.',
      fmoEmpty: 'Přidejte kontroly FMO jako soubory FCS, jednu na chybějící fluorochrom',
      missing: 'Chybí:',
      calculateFmo: 'Vypočítat prahy FMO',
      fmoResults: 'Výsledky prahů FMO',
      quality: { tight: 'Úzká', moderate: 'Střední', wide: 'Široká' },
      clearResults: 'Vymazat výsledky',
      remove: 'Odebrat'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Neznámá chyba.',
    command: {
      invalidArgs: 'Neplatný argument `{key}` pro příkaz `{command}`: {reason}',
      notFound: 'Příkaz {command} nebyl nalezen'
    },
    workspace: {
      loadFailed: 'Pracovní prostor se nepodařilo načíst: {detail}',
      writeTempFailed: 'Dočasný soubor pracovního prostoru se nepodařilo zapsat: {detail}',
      finalizeFailed: 'Uložení pracovního prostoru se nepodařilo dokončit: {detail}'
    },
    file: {
      outputNotAbsolute: 'Výstupní cesta musí být absolutní: {path}',
      parentMissing: 'Nadřazená složka neexistuje: {path}',
      outputIsSource: 'Cílová cesta je exportovaný soubor FCS: {path}; zvolte jiný název souboru',
      createFailed: 'Soubor se nepodařilo vytvořit: {detail}',
      writeFailed: 'Zápis se nezdařil: {detail}',
      writeCsvFailed: 'CSV se nepodařilo zapsat: {detail}',
      templateExtension: 'Šablony gatů používají příponu .{ext}: {path}',
      templateTooLarge: '{path} je příliš velký na šablonu gatů.',
      couldNotRead: '{path} nelze přečíst: {detail}',
      couldNotWrite: '{path} nelze zapsat: {detail}'
    },
    compensation: {
      autoFailed: 'Automatická kompenzace selhala: {reason}',
      noSingleStain: 'Nebyly zadány žádné jednobarevné kontroly',
      noDetectors: 'Nebyly zadány žádné kanály detektorů',
      noFmo: 'Nebyly zadány žádné kontroly FMO',
      fmoFailed: 'Výpočet prahů FMO selhal: {reason}'
    },
    gatingml: {
      version15: 'Toto je dokument Gating-ML 1.5, který se nenačítá; načítají se pouze dokumenty Gating-ML 2.0.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
