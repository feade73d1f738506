// TF_DigitacaoPedido: the checks and corrections an order header passes before it is written
// (MainTableBeforePost) and the taxpayer-registry consultation of the order's clients. The order
// editor edits this dataset, so every save of the editor runs them inside its transaction: the rows
// written here (registry occurrences and blocks, the reserved number, distribution deletes) are
// undone with a save that fails later, and the corrections made before a refusal stay in the record.
#include "framework/U_ZORDA.h"
#include "framework/globallib/Verificacoes.h"
#include "framework/services/U_SEFAZ.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedido_validacao_sql.h"

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// Shows the message, then leaves through Abort(). Being [[noreturn]], it needs no return or else
// after a call, and Abort() itself must never come back. Anything that has to happen on a refusal,
// such as resetting a flag or moving the focus, must therefore be done before the call.
[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// Null and empty text both come out as an empty string, so a caller that must tell them apart has
// to test isNull() itself, as mudou does.
QString comoTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A field whose value differs from the one it had before the edit (compared as texts).
bool mudou(const Field& f) {
  // Nullness is compared first because comoTexto gives the same empty text for null and for an
  // empty string. Null to "" therefore counts as a change, null to null does not, and two filled
  // values are compared by their text.
  const QVariant antes = f.oldValue();
  const QVariant agora = f.value();
  if (antes.isNull() != agora.isNull())
    return true;
  return comoTexto(antes) != comoTexto(agora);
}

// isHidden() is only the widget's own hidden flag. A panel on a tab page that is not in front
// still counts as visible here, which isVisible() would deny. A null widget counts as not visible.
bool visivel(const QWidget* w) { return w && !w->isHidden(); }

// A null, disabled or not currently shown widget is skipped silently. Unlike visivel, this needs
// the whole parent chain on screen, so callers have to enable the control or bring its page to the
// front first.
void foca(QWidget* w) {
  if (w && w->isEnabled() && w->isVisible())
    w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// Runs the numbered steps in order and stops at the first refusal. The order matters because later
// steps read fields that earlier ones fill: the region of step 6 feeds steps 8, 23 and 43, the
// price-table key of step 15 feeds 16 and 17, the payment-condition key of step 18 feeds 19 to 23
// and 41, and defineOrigemPedido runs before step 40 reads ORIGEM. Moving a step ahead of its
// source would check the previous value.
void TF_DigitacaoPedido::MainTableBeforePost(DataSet& ds) {
  // With vSelecao set or validarGravacaoPedido false, the record is posted as it stands: nothing
  // is checked, and no derived key or description is refreshed either.
  if (vSelecao || !validarGravacaoPedido)
    return;
  // May be null when no editor exists. Every use below is guarded, so without an editor the checks
  // that depend on its controls or limits are skipped and step 22 falls back to the
  // representative's rule.
  TF_DigitacaoPedidoDetalhe* e = F_DigitacaoPedidoDetalhe.get();
  // Returns the live field of the record being posted, so a value set in one step is what F and V
  // give in the next ones.
  auto F = [&ds](const char* nome) -> Field& { return ds.fieldByName(QString::fromLatin1(nome)); };
  auto V = [&](const char* nome) { return F(nome).value(); };
  // Text made only of blanks counts as empty too.
  auto vazio = [&](const char* nome) { return F(nome).isNull() || F(nome).asString().trimmed().isEmpty(); };
  // Both flags are taken once at the start. Several steps test "insert, or edit with a change",
  // because comparing with a previous value is only meaningful for an existing row.
  const bool insere = ds.state() == DataSetState::Insert;
  const bool edita = ds.state() == DataSetState::Edit;
  const QString usuario = RetornaUsuario();
  // The two modes exclude each other and both may be false. In that case steps 8 and 23 are
  // skipped and step 9 clears the team key.
  const bool modoRegiao = vFiltro_digitacao_pedido == QStringLiteral("R");
  const bool modoEquipe = vFiltro_digitacao_pedido == QStringLiteral("E");
  // Gives a null value when the parameter query is closed or has no row, and null converts to 0.
  // Options tested against 1 are then off, but BUSCA_ESPECIE_COBRANCA_VENDA is tested against 0,
  // so step 22 does run in that case.
  auto parametro = [this](const char* nome) {
    if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
      return QVariant();
    return Q_Parametros.fieldByName(QString::fromLatin1(nome)).value();
  };
  // A closed or empty permission query gives 0, the most restrictive answer: the user is held to
  // the stricter region checks.
  auto permissao = [this](const char* nome) {
    if (!Q_VerificaPermissao.isActive() || Q_VerificaPermissao.isEmpty())
      return 0;
    return Q_VerificaPermissao.fieldByName(QString::fromLatin1(nome)).asInteger();
  };
  // Builds, fills and opens a query in one call. Used directly as consulta(...)->isEmpty(), the
  // result lives until the end of that expression. Where rows are read afterwards it must be kept
  // in a variable, as clienteAgente is for steps 25 and 26.
  auto consulta = [](const char* sqlTexto, std::initializer_list<std::pair<const char*, QVariant>> params) {
    auto q = novaQuery(QString::fromUtf8(sqlTexto));
    for (const auto& [nome, valor] : params)
      q->paramByName(QString::fromLatin1(nome)).setValue(valor);
    q->open();
    return q;
  };
  // The company selected on the form, used by steps 11, 15 and 37 and for the filter parameter of
  // step 24. Steps 19 and 41 and the category query of step 24 use the record's own CODIGO_EMPRESA
  // instead, so the two are not interchangeable here.
  const double empresaCombo = empresaSelecionada();
  // A reference to the field, not a copy of its value, so both oldValue() and the current value
  // stay available for the change tests further down.
  const Field& categoria = F("SEQUENCIAL_CATEGORIA_PEDIDO");
  const QString especieTipo = F("TIPO_ESPECIE_COBRANCA").asString();

  // 1. Active category.
  if (insere || mudou(categoria)) {
    // An edit that leaves the category alone does not get here, so an order can still be saved
    // after its category has been deactivated. Inserting, or switching to another category,
    // requires an active one.
    if (!CategoriaPedidoAtiva(categoria.asFloat())) {
      if (e)
        foca(e->DBEdit3);
      Abort();
    }
  }
  // 2. Freight type.
  {
    const int modalidade = F("CODIGO_MODALIDADE_FRETE").asInteger();
    // Modalities 1, 2 and 4 give "F"; everything else, including 0, 3 and null, gives "C".
    // TIPO_FRETE is rewritten on each validated save, so a value set elsewhere does not last. With
    // modality 2 it becomes "F", with 3 it becomes "C".
    const bool fob = !F("CODIGO_MODALIDADE_FRETE").isNull() && (modalidade == 1 || modalidade == 2 || modalidade == 4);
    F("TIPO_FRETE").setValue(fob ? QStringLiteral("F") : QStringLiteral("C"));
  }
  // 3. ICMS groups of the items for a new category.
  if (edita && !categoria.isNull() && mudou(categoria)) {
    auto itens = consulta(sql::itensGrupoIcms, {{"SEQUENCIAL_PEDIDO", V("SEQUENCIAL_PEDIDO")}});
    // One query object serves all items: it is closed, given the item's product and opened again
    // in each turn. Destination and category are the same for the whole loop.
    auto grupo = novaQuery(QString::fromUtf8(sql::itemGrupoIcms));
    QStringList faltam;
    QString grupoUltimo;
    for (itens->first(); !itens->eof(); itens->next()) {
      grupoUltimo = itens->fieldByName(QStringLiteral("CODIGO_GRUPO_ICMS")).asString();
      grupo->close();
      grupo->paramByName(QStringLiteral("p_destino")).setValue(V("CODIGO_REGIAO_UF"));
      grupo->paramByName(QStringLiteral("p_categoria")).setValue(categoria.value());
      grupo->paramByName(QStringLiteral("p_produto")).setValue(itens->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
      grupo->open();
      // A product without a row is only collected here. The refusal comes after the loop, so the
      // user sees every missing product in one message instead of one per attempt. Descriptions
      // are cut to 20 characters to keep the list short.
      if (grupo->isEmpty())
        faltam << itens->fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() + QStringLiteral(" ") +
                      itens->fieldByName(QStringLiteral("DESCRICAO")).asString().left(20);
    }
    if (!faltam.isEmpty()) {
      MessageBox(texto("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria ") +
                     categoria.asString() + QStringLiteral(" e destino ") + F("CODIGO_REGIAO_UF").asString() + QStringLiteral("\n") +
                     QStringLiteral("Grupo ICMS: ") + grupoUltimo + QStringLiteral("\n") + QStringLiteral("Produtos: ") +
                     QStringLiteral("\n") + faltam.join(QStringLiteral("\r")),
                 Caption(), MB_OK | MB_ICONWARNING);
      Abort();
    }
  }
  // 4-5. Addresses of the client's entity and of the client itself.
  if (!F("CODIGO_CLIENTE").isNull()) {
    auto cidade = [](const zorda::data::Query& q) {
      return texto("Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: ") +
             q.fieldByName(QStringLiteral("ID_CIDADE")).asString() + QStringLiteral(" - ") +
             q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    };
    // The three tests follow the chain from postal code to city to municipality code. Each message
    // relies on the link before it: the missing-city text quotes the CEP, and the
    // missing-municipality text quotes the city. No row at all passes, and with several rows only
    // the last one is judged.
    auto ent = consulta(sql::enderecoEntidade, {{"CODIGO_CLIENTE", V("CODIGO_CLIENTE")}});
    if (!ent->isEmpty()) {
      ent->last();
      if (ent->fieldByName(QStringLiteral("CEP")).isNull())
        recusa(texto("Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!"), TMsgDlgType::mtWarning);
      if (ent->fieldByName(QStringLiteral("ID_CIDADE")).isNull())
        recusa(texto("Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: ") +
                   ent->fieldByName(QStringLiteral("CEP")).asString(),
               TMsgDlgType::mtWarning);
      if (ent->fieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).isNull())
        recusa(cidade(*ent), TMsgDlgType::mtWarning);
    }
    // The same chain for the client's own address. It is a separate query with its own messages
    // because the user has to correct a different register.
    auto cli = consulta(sql::enderecoCliente, {{"CODIGO_CLIENTE", V("CODIGO_CLIENTE")}});
    if (!cli->isEmpty()) {
      cli->last();
      if (cli->fieldByName(QStringLiteral("CEP")).isNull())
        recusa(texto("Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!"), TMsgDlgType::mtWarning);
      if (cli->fieldByName(QStringLiteral("ID_CIDADE")).isNull())
        recusa(texto("Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: ") +
                   cli->fieldByName(QStringLiteral("CEP")).asString(),
               TMsgDlgType::mtWarning);
      if (cli->fieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).isNull())
        recusa(cidade(*cli), TMsgDlgType::mtWarning);
    }
  }
  // 6. Sales region.
  if (F("SEQUENCIAL_REGIAO_VENDA").isNull() || F("SEQUENCIAL_REGIAO_VENDA").asFloat() == 0) {
    // A null or zero region is replaced by the one in the client's record. Only when that is null
    // as well is the save refused; otherwise the value found goes into the order and the region
    // checks below use it.
    const QVariant regiao = RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                         QStringLiteral("CODIGO_CLIENTE"), QString(), V("CODIGO_CLIENTE"));
    if (regiao.isNull())
      recusa(texto(" Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o cliente ou informe uma região \n"
                   " na tela de seleção de pedidos."),
             TMsgDlgType::mtInformation);
    F("SEQUENCIAL_REGIAO_VENDA").setValue(regiao);
  }
  // 7. Reserved invoice number.
  if (e && visivel(e->pnlNumeroReservado)) {
    // A reserved number above zero needs a series; a zero or empty number does not.
    // geraRegistroNumeroReservado is then called in either case, as long as the editor's panel is
    // not hidden.
    if (F("NUMERO_RESERVADO_NOTA").asFloat() > 0 && vazio("SERIE_RESERVADO_NOTA"))
      recusa(texto("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!"),
             TMsgDlgType::mtWarning);
    geraRegistroNumeroReservado();
  }
  // 8. Region allowed to the user.
  if (modoRegiao) {
    // With VISUALIZAR_PEDIDOS it is enough that regiaoExiste finds the region; without it the
    // narrower regiaoDoUsuario query has to return a row. Both take the same single parameter, so
    // only the SQL text changes.
    const bool todas = permissao("VISUALIZAR_PEDIDOS") != 0;
    auto q = consulta(todas ? sql::regiaoExiste : sql::regiaoDoUsuario, {{"SEQUENCIAL_REGIAO_VENDA", V("SEQUENCIAL_REGIAO_VENDA")}});
    if (q->isEmpty())
      recusa(texto("Região de Venda não permitida para o usuário! "), TMsgDlgType::mtError);
  }
  // 9. Sales team.
  if (!modoEquipe) {
    F("ID_EQUIPE_VENDA").clear();
  } else {
    if (vazio("CODIGO_EQUIPE_VENDA"))
      recusa(texto("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."), TMsgDlgType::mtInformation);
    // The team code has to lead to a row here before the key and description are copied from it.
    // The stored ID_EQUIPE_VENDA therefore follows the code on each save in this mode, even if it
    // held another team before.
    auto eq = consulta(sql::equipeDoUsuario, {{"CODIGO_EQUIPE_VENDA", V("CODIGO_EQUIPE_VENDA")}});
    if (eq->isEmpty()) {
      MessageDlg(texto("O usuário \"") + usuario + texto("\" não possui permissão de cadastro de pedidos\n"
                                                         "na Equipe de Venda informada ou a equipe de venda não existe.\n\n"
                                                         "Informe uma Equipe de Venda válida!"),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      if (e)
        foca(e->dbEquipeVenda);
      Abort();
    }
    F("ID_EQUIPE_VENDA").setValue(eq->fieldByName(QStringLiteral("ID_EQUIPE_VENDA")).value());
    F("DESCRICAO_EQUIPE_VENDA").setValue(eq->fieldByName(QStringLiteral("DESCRICAO")).value());
    // The second condition of the team mode: having a valid team is not enough, the order's
    // representative must be linked to it as well.
    auto membro = consulta(sql::membroDaEquipe, {{"codigo_entidade_representante", V("CODIGO_ENTIDADE_REPRESENTANTE")},
                                                 {"codigo_equipe_venda", F("CODIGO_EQUIPE_VENDA").asString()}});
    if (membro->isEmpty()) {
      MessageDlg(texto("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      if (e) {
        // DBEdit1 can be disabled or hidden, and foca would then do nothing. The page control
        // receives the focus in that case, so the user still ends up in the editor.
        if (e->DBEdit1->isEnabled() && e->DBEdit1->isVisible())
          foca(e->DBEdit1);
        else
          foca(e->PageControl1);
      }
      Abort();
    }
  }
  // 10.
  codigo_agente = F("CODIGO_REPRESENTANTE").asFloat();
  // 11. Another open order of the client for the same delivery day.
  if (parametro("VALIDAR_DUPLICIDADE_PEDIDO").toInt() == 1 && (edita || insere)) {
    auto q = consulta(sql::pedidoMesmaEntrega, {{"CODIGO_EMPRESA", empresaCombo},
                                                {"CODIGO_CLIENTE", V("CODIGO_CLIENTE")},
                                                {"SEQUENCIAL_PEDIDO", V("SEQUENCIAL_PEDIDO")},
                                                {"DATA_ENTREGA", V("DATA_ENTREGA")}});
    // This is a question rather than a refusal: it appears only if another order was found, and
    // only the answer No stops the save.
    if (!q->isEmpty() &&
        MessageDlg(texto("Esse cliente já possui pedido para a entrega no dia ") + q->fieldByName(QStringLiteral("DATA_ENTREGA")).asString() +
                       texto(". Este pedido foi digitado em ") + q->fieldByName(QStringLiteral("DATA_EMISSAO")).asString() +
                       texto("! Deseja continuar?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrNo)
      Abort();
  }
  // 12-13. Blocked client; remittance client struck off at the registry.
  if (especieTipo != QStringLiteral("CT")) {
    // Species type "CT" skips both block checks. For other types the row returned decides by its
    // TIPO: "B" refuses, while any other type or no row lets the order through. A block written by
    // steps 37 or 38 comes after this point, so it cannot refuse the save that created it.
    auto bloqueio = consulta(sql::ultimoBloqueio, {{"CODIGO_CLIENTE", V("CODIGO_CLIENTE")}});
    if (!bloqueio->isEmpty() && bloqueio->fieldByName(QStringLiteral("TIPO")).asString() == QStringLiteral("B"))
      recusa(texto("Não é possível realizar esta operação com um Cliente Bloqueado!"), TMsgDlgType::mtError);
    // The remittance client is judged more leniently than the main one. A "B" row refuses the
    // order only with TIPO_MOTIVO 7; a block for any other reason passes here.
    auto remessa = consulta(sql::ultimoBloqueio, {{"CODIGO_CLIENTE", V("CODIGO_CLIENTE_REMESSA")}});
    if (!remessa->isEmpty() && remessa->fieldByName(QStringLiteral("TIPO")).asString() == QStringLiteral("B") &&
        remessa->fieldByName(QStringLiteral("TIPO_MOTIVO")).asInteger() == 7)
      recusa(texto("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!"),
             TMsgDlgType::mtError);
  }
  // 14. Client of the representative.
  if (consulta(sql::clienteRepresentante, {{"CLIENTE", V("CODIGO_CLIENTE")}, {"REPRESENTANTE", V("CODIGO_REPRESENTANTE")}})->isEmpty())
    recusa(texto("Esse Cliente não é deste Representante!"), TMsgDlgType::mtError);
  // 15. Price-table key.
  {
    // With decentralised tables, a table number identifies a price table only together with the
    // company, so the company becomes a second parameter. Otherwise the number alone is the key.
    const bool descentralizada = parametro("TABELA_PRECO_DESCENTRALIZADA").toInt() == 1;
    auto q = consulta(descentralizada ? sql::tabelaPrecoEmpresa : sql::tabelaPreco,
                      descentralizada ? std::initializer_list<std::pair<const char*, QVariant>>{{"NUMERO_TABELA", V("NUMERO_TABELA")},
                                                                                               {"CODIGO_EMPRESA", empresaCombo}}
                                      : std::initializer_list<std::pair<const char*, QVariant>>{{"NUMERO_TABELA", V("NUMERO_TABELA")}});
    // The key is derived again from the number on each save. If the number finds nothing the key
    // becomes null, and steps 16 and 17 then search with that null rather than with a leftover
    // key.
    F("SEQUENCIAL_TABELA_PRECO").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  }
  // 16. Blocked price table.
  {
    auto q = consulta(sql::ultimaOcorrenciaTabela, {{"SEQUENCIAL_TABELA_PRECO", V("SEQUENCIAL_TABELA_PRECO")}});
    if (!q->isEmpty() && q->field(0).asString() == QStringLiteral("B"))
      recusa(texto("Não é possível realizar esta operação com uma Tabela Bloqueada!"), TMsgDlgType::mtError);
  }
  // 17. Price table of the representative.
  if (e && e->B_TabelaPreco->isEnabled() && (edita || insere)) {
    // The representative's right to the table is tested only while the editor's table button is
    // enabled. With the button disabled or no editor open, the table is accepted as far as this
    // step goes.
    auto q = consulta(sql::tabelaDoRepresentante, {{"SEQUENCIAL_TABELA_PRECO", V("SEQUENCIAL_TABELA_PRECO")},
                                                   {"REPRESENTANTE", V("CODIGO_REPRESENTANTE")},
                                                   {"CLIENTE", V("CODIGO_CLIENTE")}});
    if (q->isEmpty())
      recusa(texto("Essa Tabela de Preço não pertence a este Representante!"), TMsgDlgType::mtWarning);
  }
  // 18. Payment-condition key.
  F("SEQUENCIAL_CONDICAO_PAGAMENTO")
      .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                             QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), V("CODIGO_CONDICAO_PAGAMENTO")));
  // 19. Condition allowed for the client's situation.
  if (consulta(sql::condicaoSituacao, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", V("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                       {"CODIGO_CLIENTE", V("CODIGO_CLIENTE")},
                                       {"CODIGO_EMPRESA", V("CODIGO_EMPRESA")}})
          ->isEmpty())
    recusa(texto("Esta Condição de Pagamento não é autorizada para este Cliente!"), TMsgDlgType::mtError);
  // 20. Instalments.
  if (consulta(sql::parcelasCondicao, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", V("SEQUENCIAL_CONDICAO_PAGAMENTO")}})->isEmpty())
    recusa(texto("Esta Condição de Pagamento não possui parcelas cadastradas !"), TMsgDlgType::mtError);
  // 21. Condition of the price table.
  if (consulta(sql::condicaoDaTabela, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", V("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                       {"NUMERO_TABELA", V("NUMERO_TABELA")}})
          ->isEmpty())
    recusa(texto("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), TMsgDlgType::mtWarning);
  // 22. Charge species of the client or of the representative.
  if (parametro("BUSCA_ESPECIE_COBRANCA_VENDA").toInt() == 0) {
    // A non-zero especie_pagamento_cliente makes the client's list decide; zero, or no editor,
    // makes the representative's list decide. In both cases the species must also fit the payment
    // condition found in step 18.
    if (e && e->especie_pagamento_cliente != 0) {
      if (consulta(sql::especieDoCliente, {{"ID_ESPECIE_COBRANCA", V("ID_ESPECIE_COBRANCA")},
                                           {"CODIGO_CLIENTE", V("CODIGO_CLIENTE")},
                                           {"SEQUENCIAL_CONDICAO_PAGAMENTO", V("SEQUENCIAL_CONDICAO_PAGAMENTO")}})
              ->isEmpty()) {
        MessageDlg(texto("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!"),
                   TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        // The field may be locked at this point. It has to be enabled before foca is called, which
        // ignores disabled controls, so that the user can correct the species straight away.
        e->DBEdit11->setEnabled(true);
        e->DBEdit11->setReadOnly(false);
        TF_DigitacaoPedidoDetalhe::corEdicao(e->DBEdit11, true);
        foca(e->DBEdit11);
        Abort();
      }
    } else if (consulta(sql::especieDoRepresentante, {{"ID_ESPECIE_COBRANCA", V("ID_ESPECIE_COBRANCA")},
                                                      {"CODIGO_REPRESENTANTE", V("CODIGO_REPRESENTANTE")},
                                                      {"SEQUENCIAL_CONDICAO_PAGAMENTO", V("SEQUENCIAL_CONDICAO_PAGAMENTO")}})
                   ->isEmpty()) {
      recusa(texto("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!"),
             TMsgDlgType::mtError);
    }
  }
  // 23. Region mode: species of the region, agent of the region, region of the user.
  if (modoRegiao) {
    const QVariant regiao = V("SEQUENCIAL_REGIAO_VENDA");
    // The first call, with species 0, asks whether the region has a species rule at all. No rows
    // there ends the test and every species passes. Only if it returns rows must the second call,
    // with the order's own species, return one too.
    if (!consulta(sql::especiesDaRegiao, {{"SEQUENCIAL_REGIAO_VENDA", regiao}, {"id_especie_cobranca", 0}})->isEmpty() &&
        consulta(sql::especiesDaRegiao, {{"SEQUENCIAL_REGIAO_VENDA", regiao}, {"id_especie_cobranca", V("ID_ESPECIE_COBRANCA")}})
            ->isEmpty())
      recusa(texto("Espécie de Cobrança não permitida para esta Região de Venda! "), TMsgDlgType::mtError);
    // With VISUALIZAR_PEDIDOS, the agent is checked against the region first, and the user's own
    // region only if VISUALIZAR_REGIOES is 0. Without it, a single query covers agent, region and
    // user together, which is why its message names both possible causes.
    if (permissao("VISUALIZAR_PEDIDOS") != 0) {
      if (consulta(sql::agenteDaRegiao, {{"CODIGO_ENTIDADE", V("CODIGO_ENTIDADE_REPRESENTANTE")}, {"SEQUENCIAL_REGIAO_VENDA", regiao}})
              ->isEmpty())
        recusa(texto("Este agente não é permitido para a região do cliente!"), TMsgDlgType::mtInformation);
      if (permissao("VISUALIZAR_REGIOES") == 0 &&
          consulta(sql::regiaoDoUsuarioTrim, {{"SEQUENCIAL_REGIAO_VENDA", regiao}})->isEmpty())
        recusa(texto("Região de Venda não permitida para o usuário!\nUsuário sem permissão de visualizar todas as regiões de venda"),
               TMsgDlgType::mtInformation);
    } else if (consulta(sql::agenteDaRegiaoDoUsuario,
                        {{"CODIGO_ENTIDADE", V("CODIGO_ENTIDADE_REPRESENTANTE")}, {"SEQUENCIAL_REGIAO_VENDA", regiao}})
                   ->isEmpty()) {
      recusa(texto("Este não é um agente válido ou \nRegião de Venda não permitida para o usuário! "), TMsgDlgType::mtInformation);
    }
  }
  // 24. Category allowed for the agent, the client or both, and for the company. A filter value
  // outside 0-3 has no rule of its own: it is refused as the widest one, so no category passes unchecked.
  bool retornoTerceiro = false;
  {
    // A missing parameter converts to 0 and so selects the representative's rule. Filter 0 looks
    // at the representative, 1 at the client, and 2 or 3 at both.
    const int filtro = RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                    QStringLiteral("CODIGO_EMPRESA"), QString(), empresaCombo)
                           .toInt();
    const char* texto24 = filtro == 0   ? "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"
                          : filtro == 1 ? "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!"
                                        : "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!";
    if (filtro < 0 || filtro > 3)
      recusa(texto(texto24), TMsgDlgType::mtInformation);
    // For 2 and 3 the two queries are joined by UNION ALL, so a row from either half is enough to
    // accept the category. Both halves must keep matching columns, including
    // RETORNO_BENEF_TERCEIRO, which is read from the first row.
    const QString s = filtro == 0   ? QString::fromUtf8(sql::categoriaDoRepresentante)
                      : filtro == 1 ? QString::fromUtf8(sql::categoriaDoCliente)
                                    : QString::fromUtf8(sql::categoriaDoRepresentante) + QStringLiteral("\nUNION ALL\n") +
                                          QString::fromUtf8(sql::categoriaDoCliente);
    auto q = novaQuery(s);
    q->paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(categoria.value());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(V("CODIGO_EMPRESA"));
    // Each parameter is set only when the half of the SQL that uses it is present: filter 0 sets
    // the representative, 1 the client, and 2 or 3 both. A change to the choice of SQL above has
    // to be repeated in these two conditions.
    if (filtro != 1)
      q->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(V("CODIGO_REPRESENTANTE"));
    if (filtro != 0)
      q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(V("CODIGO_CLIENTE"));
    q->open();
    if (q->isEmpty())
      recusa(texto(texto24), TMsgDlgType::mtInformation);
    // Taken from the category just accepted; it decides whether step 26 looks for a stock room.
    retornoTerceiro = q->fieldByName(QStringLiteral("RETORNO_BENEF_TERCEIRO")).asInteger() == 1;
  }
  // 25. Client of the agent.
  auto clienteAgente = consulta(sql::clienteDoAgente, {{"CODIGO_REPRESENTANTE", V("CODIGO_REPRESENTANTE")},
                                                       {"CODIGO_ENTIDADE_CLIENTE", V("CODIGO_ENTIDADE_CLIENTE")}});
  if (clienteAgente->isEmpty())
    recusa(texto("Este Cliente não pertence ao Agente informado! "), TMsgDlgType::mtInformation);
  // 26. Stock room of the processing party.
  if (retornoTerceiro) {
    const QVariant codigo = clienteAgente->field(0).value();
    // The lookup returns the same column it searches by, so it serves purely as an existence test:
    // null means no stock room is related to this entity.
    if (RetornaValor(QStringLiteral("ZORDA_MAT.V_ALMOXARIFADO"), QStringLiteral("ID_ENTIDADE_RELACIONADA"),
                     QStringLiteral("ID_ENTIDADE_RELACIONADA"), QString(), codigo)
            .isNull())
      recusa(texto("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro ") + comoTexto(codigo) +
                 QStringLiteral(" - ") + clienteAgente->field(2).asString(),
             TMsgDlgType::mtError);
  }
  // 27. Stock-entry consistency of a category change on an expedited order.
  const QString situacaoPed = F("SITUACAO_PED").asString();
  if (edita && (situacaoPed == QStringLiteral("Expedido") || situacaoPed == texto("Em Expedição")) && mudou(categoria)) {
    // Reads one flag of a category, so that the old and the new one can be compared. As texts, an
    // unset flag equals an empty one but differs from "0".
    auto consistencia = [&](const QVariant& cat) {
      return comoTexto(RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("gera_consistencia_entrada"),
                                    QStringLiteral("sequencial_categoria_pedido"), QString(), cat));
    };
    // Changing the category of an expedited order is still possible, provided both categories
    // carry the same flag value. From "1" to "1" passes, from "1" to "0" is refused.
    if (consistencia(categoria.oldValue()) != consistencia(categoria.value()))
      recusa(texto("Não é permitido alterar a Categoria Pedido ") + comoTexto(categoria.oldValue()) + texto(" para categoria ") +
                 categoria.asString() + texto(", pois divergem no parâmetro Gera Consistência Entrada.\n") +
                 texto("Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria anterior, "
                       "ou caso \nseja necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo "
                       "programa de \"Exportação Produtos Expedidos\"."),
             TMsgDlgType::mtInformation);
  }
  // 28. Credit limit, asked once when the value, the client or the category changed.
  if (e) {
    // On insert the limit matters only once the order has a value. On edit, one of the three
    // fields must have changed, so correcting just the delivery date of an order over its limit
    // does not raise the warning again.
    const bool pergunta = insere ? F("VALOR_TOTAL").asFloat() != 0
                                 : edita && (mudou(F("VALOR_TOTAL")) || mudou(F("CODIGO_CLIENTE")) || mudou(categoria));
    // pergunta is tested first, so the editor's credit calculation does not run at all when
    // nothing relevant changed.
    if (pergunta && e->UltrapassouLimiteCredito(zorda::data::Currency(), false)) {
      MessageBox(texto("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"), texto(".:: Advertência ::."),
                 MB_OK | MB_ICONWARNING);
      Abort();
    }
    // 29. Limit per order, every time.
    if (e->UltrapassouLimitePedido(zorda::data::Currency())) {
      MessageBox(texto("Valor do Pedido Ultrapassou o limite por pedido do Cliente !"), texto(".:: Advertência ::."),
                 MB_OK | MB_ICONWARNING);
      Abort();
    }
    // 30. Maximum discounts of the editor.
    if (e->promocional_ate != 0 && F("DESCONTO_PROMOCIONAL").asFloat() > e->promocional_ate)
      recusa(texto("O desconto promocional informado é maior que o desconto promocional máximo permitido."), TMsgDlgType::mtError);
    // In these three ceilings, 0 means no maximum rather than no discount allowed. With
    // especial_ate at 10, a discount of 10 passes and 12.5 is refused; with especial_ate at 0,
    // both pass.
    if (e->especial_ate != 0 && F("DESCONTO_ESPECIAL").asFloat() > e->especial_ate)
      recusa(texto("O desconto especial informado é maior que o desconto especial máximo permitido."), TMsgDlgType::mtError);
    if (e->financeiro_ate != 0 && F("DESCONTO_DUPLICATA").asFloat() > e->financeiro_ate)
      recusa(texto("O desconto financeiro informado é maior que o desconto financeiro máximo permitido."), TMsgDlgType::mtError);
  }
  // 31. The delivery place of the editor's choice (none without one).
  if (e)
    F("SEQUENCIAL_LOCAL_ENTREGA").setValue(e->localEntregaEscolhido());
  // 32. Commercial section of the client.
  if (!consulta(sql::secoesDoCliente, {{"CODIGO_CLIENTE", V("CODIGO_CLIENTE")}})->isEmpty()) {
    // An order may leave the section empty even if the client has sections, but a filled one must
    // belong to that client. For a client without sections the field is cleared, which also
    // removes a section left over from a previously chosen client.
    if (!F("ID_SECAO_COMERCIAL").isNull() &&
        consulta(sql::secaoDoCliente, {{"CODIGO_CLIENTE", V("CODIGO_CLIENTE")}, {"ID_SECAO_COMERCIAL", V("ID_SECAO_COMERCIAL")}})
            ->isEmpty())
      recusa(texto("Seção inválida para o cliente informado !"), TMsgDlgType::mtError);
  } else {
    F("ID_SECAO_COMERCIAL").clear();
  }
  // 33. SUFRAMA validity.
  {
    auto q = consulta(sql::suframaVencido, {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria.value()}, {"CODIGO_CLIENTE", V("CODIGO_CLIENTE")}});
    if (!q->isEmpty()) {
      // The editor's flag has to be reset before recusa, which does not return.
      if (e)
        e->Categoria_OK = false;
      recusa(texto("A data de validade SUFRAMA deste cliente venceu dia ") + q->field(0).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) +
                 texto("!\nAtualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes suframa."),
             TMsgDlgType::mtError);
    }
  }
  // 34. Platform order already grouped.
  if (edita && e && !e->modifica_item && F("PEDIDO_PLATAFORMA").asInteger() == 1 &&
      comoTexto(RetornaConfig(QStringLiteral("utiliza_pedido_plataforma"))) == QStringLiteral("1")) {
    auto q = consulta(sql::pedidoAgrupado, {{"SEQUENCIAL_PEDIDO", V("SEQUENCIAL_PEDIDO")}});
    // Both signs are needed to refuse: a distribution and TEM_NOTA equal to 1. The whole step is
    // skipped while the editor has modifica_item set.
    if (q->fieldByName(QStringLiteral("TEM_DISTRIBUICAO")).asInteger() != 0 && q->fieldByName(QStringLiteral("TEM_NOTA")).asInteger() == 1)
      recusa(texto("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"), TMsgDlgType::mtError);
  }
  // 35. Invoiced and transmitted.
  if (edita && mudou(F("SITUACAO"))) {
    // Runs only if the order's SITUACAO changed in this edit. Column 0 must be "F" and column 1
    // anything but "D" for a refusal, so an order with "F" and "D" can still change its situation.
    auto q = consulta(sql::pedidoFaturadoTransmitido, {{"SEQUENCIAL_PEDIDO", V("SEQUENCIAL_PEDIDO")}});
    if (!q->isEmpty() && q->field(0).asString() == QStringLiteral("F") && q->field(1).asString() != QStringLiteral("D"))
      recusa(texto("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!"), TMsgDlgType::mtError);
  }
  // 36. Export port.
  if (e && e->Tab_Exp->TabVisible() && !e->Q_Item_Pedido.isEmpty()) {
    // Here a returned row means the port is not valid, the reverse of most checks above. Orders
    // without items, or with the export tab hidden, are not tested.
    auto q = consulta(sql::portoInvalido, {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria.value()}, {"SEQUENCIAL_PORTO", V("SEQUENCIAL_PORTO")}});
    if (!q->isEmpty()) {
      MessageDlg(texto("ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor verifique."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      // The page must be in front before foca is called, because a control on a hidden page is not
      // visible and would be skipped.
      e->PageControl1->setActivePage(e->Tab_Exp);
      foca(e->DBEdit14);
      Abort();
    }
  }
  // 37. Registry consultation of the client.
  if ((insere || (edita && (mudou(F("CODIGO_CLIENTE")) || mudou(categoria)))) && e && e->ativaConsultaSEFAZ(categoria.asFloat())) {
    // By now the checks above have passed, so an order they refuse causes no consultation. The
    // letter returned is stored and shown but does not itself stop the save, not even "B".
    const QString situacao = consultaSituacaoSefazCliente(F("CODIGO_CLIENTE").asFloat(), empresaCombo);
    F("SITUACAO_SINTEGRA").setValue(situacao);
    e->mostraSituacaoSintegra(situacao);
  }
  // 38. Registry consultation of the remittance client.
  if (insere || (edita && (mudou(F("CODIGO_CLIENTE_REMESSA")) || mudou(categoria))))
    ConsultaClienteNotaRemessaSituacaoSEFAZ();
  // 39.
  defineOrigemPedido();
  // 40. Sales team of a re-invoicing order.
  if (modoEquipe && F("ORIGEM").asString() == QStringLiteral("R") && F("CODIGO_EQUIPE_VENDA").isNull())
    recusa(texto("Atenção! Informe a Equipe de Venda!"), TMsgDlgType::mtWarning);
  // 41. Discount agreement.
  if (insere || (edita && (mudou(F("CODIGO_EMPRESA")) || mudou(F("CODIGO_CLIENTE")) || mudou(F("CODIGO_REPRESENTANTE")) ||
                           mudou(F("ID_ESPECIE_COBRANCA")) || mudou(F("SEQUENCIAL_CONDICAO_PAGAMENTO")) || mudou(F("ID_SECAO_COMERCIAL"))))) {
    // The agreement is searched again only when one of its keys changed; otherwise the stored
    // discount stays. The payment condition and section compared here are the values already
    // derived in steps 18 and 32. A null section is sent as 0, and finding no agreement clears
    // both discount fields, so terms of an earlier client do not remain.
    auto q = consulta(sql::acordoComercial, {{"CODIGO_EMPRESA", V("CODIGO_EMPRESA")},
                                             {"CODIGO_CLIENTE", V("CODIGO_CLIENTE")},
                                             {"CODIGO_REPRESENTANTE", V("CODIGO_REPRESENTANTE")},
                                             {"SEQ_ESPECIE_COBRANCA", V("ID_ESPECIE_COBRANCA")},
                                             {"SEQ_CONDICAO_PAGAMENTO", V("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                             {"ID_SECAO_COMERCIAL", F("ID_SECAO_COMERCIAL").isNull() ? 0.0 : F("ID_SECAO_COMERCIAL").asFloat()}});
    if (q->isEmpty()) {
      F("CONDICAO_DESCONTO_VALOR").clear();
      F("CONDICAO_DESCONTO_ACRESCER").clear();
    } else {
      F("CONDICAO_DESCONTO_VALOR").setValue(q->fieldByName(QStringLiteral("CONDICAO_DESCONTO_VALOR")).value());
      F("CONDICAO_DESCONTO_ACRESCER").setValue(q->fieldByName(QStringLiteral("CONDICAO_DESCONTO_ACRESCER")).value());
    }
  }
  // 42. Return note.
  if (e && F("NOTA_DEVOLUCAO").isNull() && visivel(e->pnlNotaDevolucao)) {
    // The panel's own hidden flag decides whether the note is required, so the rule holds even
    // while another tab is in front.
    MessageDlg(texto("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    foca(e->DBNotaDevolucao);
    Abort();
  }
  // 43. Sector of the region.
  if (F("SEQUENCIAL_REGIAO_VENDA").asFloat() != 0)
    F("SEQUENCIAL_SETOR_VENDA")
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.REGIAO_VENDA"), QStringLiteral("SEQUENCIAL_SETOR_VENDA"),
                               QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), V("SEQUENCIAL_REGIAO_VENDA")));
  // 44. Store distribution switched off.
  {
    // A new row has no earlier value, so 0 is assumed. Only a change from 1 to 0 deletes the
    // distribution: 0 to 0 has nothing to remove, and 1 to 1 must keep the rows.
    const int antes = insere ? 0 : F("DISTRIBUICAO_REDE").oldValue().toInt();
    if (F("DISTRIBUICAO_REDE").asInteger() == 0 && antes == 1) {
      auto q = novaQuery(QString::fromUtf8(sql::apagaDistribuicaoRede));
      q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(V("SEQUENCIAL_PEDIDO"));
      q->execSql();
    }
  }
  // 45. Delivery date required by the export layout.
  {
    // Layouts 3 and 5 need the date, any other value does not. Without a parameter row the layout
    // is 0 and the date stays optional.
    const int layout = parametro("LAYOUT_EXPORTACAO_DADOS").toInt();
    if ((layout == 3 || layout == 5) && F("DATA_ENTREGA").isNull()) {
      MessageDlg(texto("É necessário informar a data de entrega!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      if (e) {
        e->CheckBox1->setChecked(true);
        foca(e->edtDataEntrega);
      }
      Abort();
    }
  }
  // 46-47. Active client and agent.
  if (!F("CODIGO_CLIENTE").isNull() && F("CODIGO_CLIENTE").asFloat() != 0) {
    // The active flag belongs to the entity, not to the client, so the client code is first turned
    // into its entity key. A null or zero code skips the test.
    const QVariant entidade = RetornaValor(QStringLiteral("zorda_fin.cliente"), QStringLiteral("id_entidade"), QStringLiteral("codigo_cliente"),
                                           QString(), V("CODIGO_CLIENTE"));
    if (EntidadeAtiva(entidade.toDouble()) == 0)
      recusa(texto("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), TMsgDlgType::mtError);
  }
  // The same route for the agent, through the representative's record.
  if (!F("CODIGO_REPRESENTANTE").isNull() && F("CODIGO_REPRESENTANTE").asFloat() != 0) {
    const QVariant entidade = RetornaValor(QStringLiteral("zorda_fin.representante"), QStringLiteral("id_entidade"),
                                           QStringLiteral("codigo_representante"), QString(), V("CODIGO_REPRESENTANTE"));
    if (EntidadeAtiva(entidade.toDouble()) == 0)
      recusa(texto("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), TMsgDlgType::mtError);
  }
  // 48. Freight charged to the client.
  {
    const int modalidade = F("CODIGO_MODALIDADE_FRETE").asInteger();
    // Only modalities 0 and 3 may charge freight to the client. Modality 1 with COBRAR_FRETE_VENDA
    // at 1 is refused; the same modality with the flag at 0 passes, as does an order with no
    // modality.
    if (!F("CODIGO_MODALIDADE_FRETE").isNull() && modalidade != 0 && modalidade != 3 && F("COBRAR_FRETE_VENDA").asInteger() == 1)
      recusa(texto("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "), TMsgDlgType::mtError);
  }
}

// Returns one letter: "H" for a client who is not of type "J" or whose consultation gave 0, 2 or
// -1, "B" when it gave 1, and "N" when no usable answer was obtained. No exception leaves this
// method, so a registry that is down yields "N" and cannot make the order's save fail.
QString TF_DigitacaoPedido::consultaSituacaoSefazCliente(double cliente, double empresa) {
  try {
    auto q = novaQuery(QString::fromUtf8(sql::clienteSefaz));
    q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
    q->open();
    // Any type other than "J" is answered without contacting the service, and no occurrence is
    // written.
    if (q->fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QStringLiteral("J"))
      return QStringLiteral("H");
    if (!F_SEFAZ_)
      return QStringLiteral("N");
    const QString cgc = q->fieldByName(QStringLiteral("CGC")).asString();
    const int resultado = F_SEFAZ_->ConsultaCNPJ(empresa, cgc, q->fieldByName(QStringLiteral("UF")).asString());
    // The reply is read right after the call because the service object is shared: step 38 may use
    // the same one for the remittance client within the same save.
    const QStringList resposta = F_SEFAZ_->XMLCadastro.XML.split(u'\n');
    switch (resultado) {
      // These results all store the reply in the client's history and count as "H". Only result 1
      // also writes a block, and results not listed write nothing and give "N".
      case 0:
      case 2:
      case -1:
        registraOcorrenciaConsultaSefaz(cgc, resposta, cliente);
        return QStringLiteral("H");
      case 1:
        registraOcorrenciaConsultaSefaz(cgc, resposta, cliente);
        registraBloqueioClienteSefaz(cliente);
        return QStringLiteral("B");
      default:
        return QStringLiteral("N");
    }
  } catch (...) {
    // This also catches failures of the two inserts above. If the block fails after the occurrence
    // was written, the answer is "N" and the occurrence stays in the open transaction.
    return QStringLiteral("N");
  }
}

// Keeps the registry's reply in the client's history. The file name joins the cnpj and the
// server's date as day, month and year, so two consultations on one day carry the same name and
// NOME_ARQUIVO cannot serve as a unique key.
void TF_DigitacaoPedido::registraOcorrenciaConsultaSefaz(const QString& cnpj, const QStringList& resposta, double cliente) {
  auto q = novaQuery(QString::fromUtf8(sql::ocorrenciaConsultaSefaz));
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
  q->paramByName(QStringLiteral("HISTORICO")).setValue(texto("Consulta Automática Sefaz"));
  q->paramByName(QStringLiteral("NOME_ARQUIVO"))
      .setValue(cnpj + RetornaDataServidor().date().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"));
  // Joining with the same separator used for the split in consultaSituacaoSefazCliente restores
  // the text of the reply.
  q->paramByName(QStringLiteral("ARQUIVO")).setValue(resposta.join(QStringLiteral("\n")));
  q->execSql();
}

// The client is the only parameter; everything else in the block comes from the SQL text. It is
// called only for consultation result 1, after the occurrence has been recorded.
void TF_DigitacaoPedido::registraBloqueioClienteSefaz(double cliente) {
  auto q = novaQuery(QString::fromUtf8(sql::bloqueioClienteSefaz));
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
  q->execSql();
}

// Works on the MainTable record, so when called from step 38 its changes go out with the save in
// progress. Each path either writes a fresh SITUACAO_SEFAZ_REMESSA or clears it, so a result
// obtained for an earlier client or category does not survive.
void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ() {
  auto F = [this](const char* nome) -> Field& { return MainTable->fieldByName(QString::fromLatin1(nome)); };
  TF_DigitacaoPedidoDetalhe* e = F_DigitacaoPedidoDetalhe.get();
  if (F("CODIGO_CLIENTE_REMESSA").asFloat() > 0 && F("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat() > 0) {
    // The NVL expression is passed in place of a column name and is evaluated by the database, so
    // an unset flag arrives as 0 and means no remittance note.
    const int gera = RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("NVL(GERAR_NOTA_REMESSA,0)"),
                                  QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), F("SEQUENCIAL_CATEGORIA_PEDIDO").value())
                         .toInt();
    // The consultation needs a category that generates the remittance note, an open editor, and
    // the editor's consent for that category. If one is missing, the else branch empties the
    // field.
    if (gera == 1 && e && e->ativaConsultaSEFAZ(F("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat()))
      F("SITUACAO_SEFAZ_REMESSA").setValue(consultaSituacaoSefazCliente(F("CODIGO_CLIENTE_REMESSA").asFloat(), empresaSelecionada()));
    else
      F("SITUACAO_SEFAZ_REMESSA").clear();
    if (e) {
      // The block is looked up after the consultation above, so that one it has just written is
      // already reflected in the panel. The panel depends on this query and not on the letter
      // stored in the field, so an older block shows it even when no consultation was made.
      auto q = novaQuery(QString::fromUtf8(sql::bloqueioSefazRemessa));
      q->paramByName(QStringLiteral("codigo_cliente")).setValue(F("CODIGO_CLIENTE_REMESSA").value());
      q->open();
      e->tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(!q->isEmpty());
    }
  } else {
    F("SITUACAO_SEFAZ_REMESSA").clear();
    if (e)
      e->tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
  }
}

}  // namespace zorda::sales::orders
