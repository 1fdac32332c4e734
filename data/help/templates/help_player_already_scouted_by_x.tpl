<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_already_scouted_by_x.tpl</span>
