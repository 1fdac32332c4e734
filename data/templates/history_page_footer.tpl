[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
