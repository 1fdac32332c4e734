<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_could_not_be_added_to_the_trade.tpl</span>
