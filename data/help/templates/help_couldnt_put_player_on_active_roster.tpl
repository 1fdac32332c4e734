<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_couldnt_put_player_on_active_roster.tpl</span>
