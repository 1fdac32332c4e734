<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_injured_player_in_lineup.tpl</span>
