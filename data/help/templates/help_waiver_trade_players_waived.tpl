<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_waiver_trade_players_waived.tpl</span>
