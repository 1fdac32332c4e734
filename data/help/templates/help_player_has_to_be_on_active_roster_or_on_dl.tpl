<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_has_to_be_on_active_roster_or_on_dl.tpl</span>
