<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_action_205.tpl</span>
