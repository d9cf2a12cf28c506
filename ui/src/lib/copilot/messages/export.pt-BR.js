// Textos da caixa de exportação da conversa (português do Brasil).
export default {
  conversationExport: {
    title: 'Exportar conversa',
    contains: 'O arquivo .zip vai conter:',
    conversationJson: 'Cada mensagem, cada chamada de ferramenta com seus argumentos e resultado, os passos propostos e o que você fez com eles, o provedor e o modelo, tempos e uso de tokens.',
    transcriptMd: 'A mesma conversa, legível por uma pessoa.',
    figures: {
      one: 'A {count} figura que o Copilot montou nesta conversa.',
      other: 'As {count} figuras que o Copilot montou nesta conversa.'
    },
    neverIncluded: 'Nunca incluídos: dados de eventos, chaves de API ou outras credenciais.',
    replaceNames: 'Substituir nomes de arquivos e caminhos de pastas por marcadores',
    replaceHint: 'Como {file} e {folder}, os mesmos em toda a exportação.',
    nothingUploaded: 'Nada é enviado. Você escolhe onde salvar e para quem mandar.',
    cancel: 'Cancelar',
    save: 'Salvar…',
    zipFilter: 'Arquivo zip',
    failureTitle: 'Exportação da conversa',
    saved: 'Conversa salva como {file}.',
    menuEntry: 'Exportar conversa…'
  }
};
