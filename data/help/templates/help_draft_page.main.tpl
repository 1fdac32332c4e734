<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_draft_page.main.tpl</span>
