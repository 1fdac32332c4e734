<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_has_ml_contract_cannot_take_of_40_man_roster.tpl</span>
