<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_not_eligible_to_come_off_dl.tpl</span>
