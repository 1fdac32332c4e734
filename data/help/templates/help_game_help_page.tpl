<h2>Help</h2>
<p>The way into the help: press F1 on any screen, tab or dialog for its page.</p>
<div><a href="help_index.html">Help index</a></div>
