<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_action_257.tpl</span>
