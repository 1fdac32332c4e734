<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_release_draft.tpl</span>
