<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_is_not_on_waivers.tpl</span>
