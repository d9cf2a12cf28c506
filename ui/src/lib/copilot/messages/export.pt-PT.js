// Textos da caixa de exportação da conversa (português europeu).
export default {
  conversationExport: {
    title: 'Exportar conversa',
    contains: 'O ficheiro .zip vai conter:',
    conversationJson: 'Cada mensagem, cada chamada de ferramenta com os seus argumentos e resultado, os passos propostos e o que fez com eles, o fornecedor e o modelo, tempos e uso de tokens.',
    transcriptMd: 'A mesma conversa, legível por uma pessoa.',
    figures: {
      one: 'A {count} figura que o Copilot construiu nesta conversa.',
      other: 'As {count} figuras que o Copilot construiu nesta conversa.'
    },
    neverIncluded: 'Nunca incluídos: dados de eventos, chaves de API ou outras credenciais.',
    replaceNames: 'Substituir nomes de ficheiros e caminhos de pastas por marcadores',
    replaceHint: 'Como {file} e {folder}, os mesmos em toda a exportação.',
    nothingUploaded: 'Nada é enviado. É o utilizador que escolhe onde o guardar e a quem o enviar.',
    cancel: 'Cancelar',
    save: 'Guardar…',
    zipFilter: 'Arquivo zip',
    failureTitle: 'Exportação da conversa',
    saved: 'Conversa guardada como {file}.',
    menuEntry: 'Exportar conversa…'
  }
};
